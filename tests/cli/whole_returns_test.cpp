// Whole returns stated as JSON: each case is the return a preparer would enter and the lines
// the recalculation must give, worked out by hand from the 1993 rules (standard deductions
// $3,700 single, $6,200 joint, $3,100 separate; $2,350 an exemption; the tax table's $50
// rows taxed at their midpoint).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/copy_summary.h"
#include "calc/recalc_driver.h"
#include "cli/return_json.h"
#include "cli/session.h"

namespace kelvra::cli {
namespace {

using nlohmann::ordered_json;

struct Line {
  int type;
  const char* field;
  const char* value;
};

struct WholeReturn {
  const char* name;
  const char* json;
  std::vector<Line> lines;  // copy 1 of each type
};

const WholeReturn kReturns[] = {
    {"single filer, one W-2, tax owed",
     R"({"name": "SINGLE", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX2": "3000"}}]})",
     {{1, "L7", "30000.00"}, {1, "L23", "30000.00"}, {1, "L31", "30000.00"}, {1, "L34", "3700.00"},
      {1, "L35", "26300.00"}, {1, "L36", "2350.00"}, {1, "L37", "23950.00"}, {1, "L38", "3840.00"},
      {1, "L53", "3840.00"}, {1, "L54", "3000.00"}, {1, "L64", "840.00"}, {43, "BOX4", "1860.00"}}},
    {"single filer, refund",
     R"({"name": "REFUND", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX2": "5000"}}]})",
     {{1, "L37", "23950.00"}, {1, "L53", "3840.00"}, {1, "L60", "5000.00"}, {1, "L61", "1160.00"},
      {1, "L62", "1160.00"}, {1, "L64", ""}}},
    {"joint, a W-2 each",
     R"({"name": "JOINT", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX2": "2500"}},
         {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "12000", "BOX2": "1000"}}]})",
     {{1, "L7_WAGES", "30000.00"}, {1, "L7_SPOUSE_WAGES", "12000.00"}, {1, "L7", "42000.00"},
      {1, "L34", "6200.00"}, {1, "L36", "4700.00"}, {1, "L37", "31100.00"}, {1, "L38", "4669.00"},
      {1, "L54", "3500.00"}, {1, "L64", "1169.00"}}},
    {"separate",
     R"({"name": "MFS", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000", "BOX2": "2000"}}]})",
     {{1, "L34", "3100.00"}, {1, "L37", "14550.00"}, {1, "L38", "2186.00"}, {1, "L64", "186.00"}}},
    {"Schedule C with self-employment tax",
     R"({"name": "SCHC", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "Sch C", "fields": {"OWNER": "1", "L1": "50000"}}]})",
     {{6, "L31", "50000.00"}, {1, "L12", "50000.00"}, {14, "L4", "46175.00"}, {14, "L5", "7064.78"},
      {1, "L25", "3532.39"}, {1, "L31", "46467.61"}, {1, "L37", "40417.61"}, {1, "L38", "8446.00"},
      {1, "L47", "7064.78"}, {1, "L53", "15510.78"}}},
    {"an overridden line stands and the lines after it follow it",
     R"({"name": "OVER", "copies": [
         {"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X", "L34": {"value": "5000.00", "overridden": true}}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}}]})",
     {{1, "L34", "5000.00"}, {1, "L35", "25000.00"}, {1, "L37", "22650.00"}, {1, "L38", "3476.00"}}},
    // The figures below are the 1993 law's where an earlier computation went wrong.
    {"the exemption phase-out counts a step for any part of $2,500, even one cent",
     R"({"name": "PHASE", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X",
         "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "70", "DEP_MONTHS_1": "12",
         "DEP_NAME_2": "BOB", "DEP_CODE_2": "1", "DEP_BORN_2": "72", "DEP_MONTHS_2": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "108450.01"}}]})",
     {{1, "L6E", "3"}, {1, "L36", "6909.00"}}},
    {"no earned income credit at exactly $23,050",
     R"({"name": "EIC23050", "copies": [{"type": 1, "fields": {"FILING_STATUS": "4", "L6A": "X",
         "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "23050"}}]})",
     {{1, "L56", ""}}},
    {"a child who lived at home less than half the year gives no earned income credit",
     R"({"name": "EICMONTH", "copies": [{"type": 1, "fields": {"FILING_STATUS": "4", "L6A": "X",
         "DEP_NAME_1": "SAM", "DEP_CODE_1": "1", "DEP_BORN_1": "85", "DEP_MONTHS_1": "05", "DEP_RELATION_1": "SON"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "9000"}}]})",
     {{1, "L6C_LIVED", "1"}, {1, "L56", ""}}},
    {"nor one who lived apart because of divorce or separation",
     R"({"name": "EICAPART", "copies": [{"type": 1, "fields": {"FILING_STATUS": "4", "L6A": "X",
         "DEP_NAME_1": "SAM", "DEP_CODE_1": "2", "DEP_BORN_1": "85", "DEP_RELATION_1": "SON"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "9000"}}]})",
     {{1, "L6C_APART", "1"}, {1, "L56", ""}}},
    {"a child of the home all year does give it",
     R"({"name": "EICHOME", "copies": [{"type": 1, "fields": {"FILING_STATUS": "4", "L6A": "X",
         "DEP_NAME_1": "SAM", "DEP_CODE_1": "1", "DEP_BORN_1": "85", "DEP_MONTHS_1": "12", "DEP_RELATION_1": "SON"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "9000"}}]})",
     {{1, "L56", "1434.00"}}},
    {"a taxpayer born on 1 January 1929 is 65 at the end of 1993",
     R"({"name": "AGE65", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X",
         "TAXPAYER_BIRTH_DATE": "01-01-29"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000"}}]})",
     {{1, "L33A_YOU_65", "X"}, {1, "L33A", "1"}, {1, "L34", "4600.00"}}},
    {"one born a day later is not",
     R"({"name": "AGE64", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X",
         "TAXPAYER_BIRTH_DATE": "01-02-29"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000"}}]})",
     {{1, "L33A_YOU_65", ""}, {1, "L34", "3700.00"}}},
    {"Form 2441 counts every qualifying person",
     R"({"name": "CARE2", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X",
         "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "86", "DEP_MONTHS_1": "12",
         "DEP_NAME_2": "BOB", "DEP_CODE_2": "1", "DEP_BORN_2": "90", "DEP_MONTHS_2": "12",
         "DEP_NAME_3": "GRAN", "DEP_CODE_3": "3", "DEP_BORN_3": "20", "DEP_MONTHS_3": "12", "DEP_RELATION_3": "MOTHER"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}}, {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "20000"}},
         {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "5000"}}]})",
     {{18, "L3", "2"}, {18, "L4", "4800.00"}, {18, "L10", "960.00"}, {1, "L41", "960.00"}}},
    {"Schedule EIC goes from a return whose income allows no credit",
     R"({"name": "EICHIGH", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X",
         "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "40000"}}, {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "29000"}},
         {"type": 58, "fields": {}}]})",
     {{1, "L31", "69000.00"}, {1, "L56", ""}, {58, "L17", "(no copy of type 58)"}}},
    {"Schedule D: a long-term gain of 10,000.00 and a short-term loss of 2,000.00",
     R"({"name": "GAINS", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "60000"}},
         {"form": "Sch D", "fields": {"LT_DESC_1": "XYZ CORP", "LT_PRICE_1": "15000", "LT_COST_1": "5000",
          "ST_DESC_1": "ABC CORP", "ST_PRICE_1": "1000", "ST_COST_1": "3000"}}]})",
     {{7, "L8", "-2000.00"}, {7, "L17", "10000.00"}, {7, "L18", "8000.00"}, {1, "L13", "8000.00"},
      {1, "L37", "61950.00"}, {74, "L13", "14494.00"}, {1, "L38C", "X"}, {1, "L38", "14494.00"}}},
    {"Schedule D: a net loss of 5,000.00 allows 3,000.00 and carries 2,000.00 to 1994",
     R"({"name": "LOSSES", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "60000"}},
         {"form": "Sch D", "fields": {"ST_DESC_1": "ABC CORP", "ST_PRICE_1": "1000", "ST_COST_1": "6000"}}]})",
     {{7, "L18", "-5000.00"}, {7, "L19", "3000.00"}, {1, "L13", "-3000.00"}, {73, "L9", "2000.00"},
      {7, "ST_CARRYOVER", "2000.00"}, {1, "L37", "50950.00"}, {74, "L13", "(no copy of type 74)"}}},
    {"the Capital Gain Tax Worksheet on wages of 250,000.00 and a long-term gain of 100,000.00",
     R"({"name": "CGTW", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "250000"}},
         {"form": "Sch D", "fields": {"LT_DESC_1": "LAND", "LT_PRICE_1": "150000", "LT_COST_1": "50000"}}]})",
     {{1, "L13", "100000.00"}, {1, "L37", "346300.00"}, {1, "L38_TAX", "117906.80"}, {74, "L6", "53500.00"},
      {74, "L13", "106440.00"}, {1, "L38C", "X"}, {1, "L38B", ""}, {1, "L38", "106440.00"}}},
    {"capital gain distributions above the 28% bracket bring a Schedule D of their own",
     R"({"name": "CGDIST", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "90000"}},
         {"type": 4, "fields": {}},
         {"type": 71, "parent": {"type": 4, "copy": 1, "field": "DIV_LIST"},
          "fields": {"PAYER_1": "FUND", "OWNER_1": "1", "GROSS_1": "3000", "CAPITAL_GAIN_1": "3000"}}]})",
     {{7, "L14", "3000.00"}, {7, "L17", "3000.00"}, {1, "L13", "3000.00"}, {1, "L14", ""}}},
    {"Form 1040EZ line 6 is 0 when line 5 is larger than line 4",
     R"({"name": "EZDEP", "copies": [{"type": 76, "fields": {"FILING_STATUS": "1", "CLAIMED": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "500"}}]})",
     {{76, "L5", "600.00"}, {76, "L6", ""}, {76, "L8", ""}}},
    {"a spouse someone can claim has no exemption on a joint Form 1040",
     R"({"name": "SPDEP", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X",
         "L33B_SPOUSE": "X"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "8000"}},
         {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "1000"}}]})",
     {{1, "L6B", ""}, {1, "L6E", "1"}, {1, "L36", "2350.00"}, {1, "L37", "450.00"}}},
    {"nor on a joint Form 1040A",
     R"({"name": "SPDEPA", "copies": [{"type": 2, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X",
         "L17B_SPOUSE": "X"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "8000"}},
         {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "1000"}}]})",
     {{2, "L6E", "1"}, {2, "L20", "2350.00"}, {2, "L21", "450.00"}}},
    {"and with both claimable no exemption at all, as on Form 1040EZ",
     R"({"name": "BOTHDEP", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X",
         "L33B": "X", "L33B_SPOUSE": "X"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "8000"}}]})",
     {{1, "L6E", ""}, {1, "L36", ""}}},
    {"no IRA deduction for a taxpayer who reaches 70 1/2 in 1993",
     R"({"name": "IRA70", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X",
         "TAXPAYER_BIRTH_DATE": "06-30-23", "L24A": "2000"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000"}}]})",
     {{1, "L24A", ""}, {1, "L31", "20000.00"}}},
    {"one born on 1 July 1923 still deducts",
     R"({"name": "IRA69", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X",
         "TAXPAYER_BIRTH_DATE": "07-01-23", "L24A": "2000"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000"}}]})",
     {{1, "L24A", "2000.00"}, {1, "L31", "18000.00"}}},
    {"the same on Form 1040A",
     R"({"name": "IRA70A", "copies": [{"type": 2, "fields": {"FILING_STATUS": "1", "L6A": "X",
         "TAXPAYER_BIRTH_DATE": "03-10-20", "L15A": "2000"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000"}}]})",
     {{2, "L15A", ""}, {2, "L16", "20000.00"}}},
    {"and for the spouse on the IRA worksheet",
     R"({"name": "IRA70WK", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X",
         "TAXPAYER_BIRTH_DATE": "03-15-40", "SPOUSE_BIRTH_DATE": "06-30-23"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000"}}, {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "15000"}},
         {"type": 47, "fields": {"L1A": "N", "L1B": "N", "L9": "2000", "L9_SPOUSE": "2000"}}]})",
     {{1, "L24A", "2000.00"}, {1, "L24B", ""}, {47, "L10_SPOUSE", ""}, {47, "L11_SPOUSE", ""}}},
    {"forfeited dependent care benefits are not taxed",
     R"({"name": "CAREBEN", "copies": [{"type": 1, "fields": {"FILING_STATUS": "4", "L6A": "X",
         "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "40000", "BOX10": "3000"}},
         {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "2000", "L12": "500"}}]})",
     {{18, "L13", "2500.00"}, {18, "L19", "2000.00"}, {18, "L20", "500.00"}, {1, "L7", "40500.00"}}},
    {"a separate filer who lived with the spouse gets no child care credit",
     R"({"name": "CAREMFS", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X",
         "MFS_LIVED_WITH_SPOUSE": "Y", "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}},
         {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "2000"}}]})",
     {{18, "L7", "2000.00"}, {18, "L10", ""}, {1, "L41", ""}}},
    {"and excludes at most $2,500 of benefits, though the spouse's earned income is entered",
     R"({"name": "CAREMFSB", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X",
         "MFS_LIVED_WITH_SPOUSE": "Y", "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX10": "4000"}},
         {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "5000", "L17": {"value": "20000.00", "overridden": true}}}]})",
     {{18, "L18", "4000.00"}, {18, "L19", "2500.00"}, {18, "L20", "1500.00"}}},
    {"one who lived apart is treated as unmarried: the full exclusion and the credit",
     R"({"name": "CAREAPRT", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X",
         "MFS_LIVED_WITH_SPOUSE": "N", "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX10": "4000"}},
         {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "5000"}}]})",
     {{18, "L19", "4000.00"}, {18, "L20", ""}}},
    {"and gets the credit",
     R"({"name": "CAREAPRC", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X",
         "MFS_LIVED_WITH_SPOUSE": "N", "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}},
         {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "2000"}}]})",
     {{18, "L10", "400.00"}, {1, "L41", "400.00"}}},
    // Returns that cross forms, each figure worked out by hand from the 1993 forms.
    {"joint, over 55: home sale with the exclusion and a new home, section 1245 recapture, the capital gain worksheet",
     R"({"name": "HOME55", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "80000"}},
         {"form": "2119", "fields": {"DATE_SOLD": "06-01-93", "NEW_HOME": "Y", "TERM": "L", "L4": "300000",
          "L5": "18000", "L7": "100000", "L9A": "1", "L9B": "Y", "L9C": "Y", "L9D": "3", "L12": "2000",
          "L15A": "08-01-93", "L15B": "120000"}},
         {"form": "4797"},
         {"form": "4797 Prop", "parent": {"form": "4797", "field": "PROPERTIES"}, "fields": {"L21": "LATHE",
          "KIND": "1", "HELD_LONG": "Y", "L22": "20000", "L23": "30000", "L24": "18000"}},
         {"form": "4797 Prop", "parent": {"form": "4797", "field": "PROPERTIES"}, "fields": {"L21": "PRESS",
          "KIND": "1", "HELD_LONG": "Y", "L22": "40000", "L23": "30000", "L24": "18000"}}]})",
     {{16, "L17", "35000.00"}, {16, "L19", "98000.00"}, {26, "L9", "10000.00"}, {26, "L17", "26000.00"},
      {1, "L13", "45000.00"}, {1, "L15", "26000.00"}, {1, "L37", "140100.00"}, {74, "L9", "22017.00"},
      {1, "L38", "34617.00"}}},
    {"separate: the $62,500 exclusion, moving expense limits of a separate filer, 39.6% under the worksheet",
     R"({"name": "MFSMIX", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "150000"}},
         {"form": "Sch D", "fields": {"ST_DESC_1": "X", "ST_PRICE_1": "30000", "ST_COST_1": "10000",
          "LT_DESC_1": "Y", "LT_PRICE_1": "5000", "LT_COST_1": "10000"}},
         {"form": "2119", "fields": {"DATE_SOLD": "06-01-93", "NEW_HOME": "N", "TERM": "L", "L4": "200000",
          "L7": "100000", "L9A": "1", "L9B": "Y", "L9C": "Y", "L9D": "1"}},
         {"form": "Sch A", "fields": {"L5": "9000"}},
         {"form": "3903", "parent": {"form": "Sch A", "field": "L18"}, "fields": {"L1": "50", "L2": "10",
          "L4": "3000", "L9": "800", "L10": "1000", "L14_KIND": "1", "L14": "4000"}}]})",
     {{16, "L10", "62500.00"}, {20, "L16", "750.00"}, {20, "L18", "1500.00"}, {20, "L19", "4500.00"},
      {1, "L13", "52500.00"}, {1, "L34", "9051.75"}, {1, "L36", ""}, {1, "L37", "193448.25"},
      {1, "L38", "61099.76"}}},
    {"net capital gain elected as investment income leaves the 28% cap",
     R"({"name": "ELECT", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "150000"}},
         {"form": "Sch A", "fields": {"L5": "3000"}},
         {"form": "4952", "parent": {"form": "Sch A", "field": "L11"}, "fields": {"L1_PAID": "8000",
          "L4B": "20000", "L4C": "20000", "L4E": "5000"}},
         {"form": "Sch D", "fields": {"LT_DESC_1": "STK", "LT_PRICE_1": "25000", "LT_COST_1": "5000"}}]})",
     {{53, "L8", "5000.00"}, {53, "L7", "3000.00"}, {1, "L34", "6153.50"}, {1, "L36", "1175.00"},
      {1, "L37", "162671.50"}, {74, "L4", "15000.00"}, {1, "L38", "47133.74"}}},
    {"the child care credit limited by the tentative minimum tax, no minimum tax",
     R"({"name": "CARETMT", "copies": [{"type": 1, "fields": {"FILING_STATUS": "4", "L6A": "X",
         "DEP_NAME_1": "ANN", "DEP_CODE_1": "1", "DEP_BORN_1": "88", "DEP_MONTHS_1": "12",
         "DEP_NAME_2": "BOB", "DEP_CODE_2": "1", "DEP_BORN_2": "90", "DEP_MONTHS_2": "12"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "100000"}},
         {"form": "Sch A", "fields": {"L5": "15000"}},
         {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "4800", "L3": "2"}}]})",
     {{1, "L38", "18032.00"}, {30, "L27", "17225.00"}, {18, "L10", "960.00"}, {1, "L41", "807.00"},
      {1, "L48", ""}, {1, "L53", "17225.00"}}},
    {"separate filer's minimum tax: the addition above $165,000 and no exemption",
     R"({"name": "AMTMFS", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "200000"}},
         {"form": "Sch A", "fields": {"L5": "40000"}}]})",
     {{1, "L37", "164373.25"}, {1, "L38", "53356.06"}, {30, "L22", "208750.00"}, {30, "L23", ""},
      {30, "L25", "56700.00"}, {1, "L48", "3343.94"}}},
    {"a third installment paid 30 days late, the penalty split at the end of September",
     R"({"name": "LATE3", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X",
         "L55_PAYMENT_1": "1000", "L55_PAYMENT_2": "1000", "L55_PAYMENT_3": "3000", "L55_PAYMENT_4": "2000"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "50000", "BOX2": "4000"}},
         {"form": "2210", "parent": {"form": "1040", "field": "L65"}, "fields": {"L11": "8000",
          "PAYMENT_DATE_1": "04/15/93", "PAYMENT_DATE_2": "06/15/93", "PAYMENT_DATE_3": "10/15/93",
          "PAYMENT_DATE_4": "01/15/94"}}]})",
     {{17, "L28_C", "1000.00"}, {17, "L31_C", "2.87"}, {17, "L33_C", "2.87"}, {1, "L65", "5.74"},
      {1, "L61", "1560.00"}, {1, "L62", "1554.26"}}},
    {"the spouse's farm on a joint return: her self-employment tax",
     R"({"name": "FARMSP", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "70000", "BOX3": "57600", "BOX5": "70000"}},
         {"form": "Sch F", "fields": {"OWNER": "2", "ACCOUNTING_METHOD": "1", "MATERIAL_PARTICIPATION": "Y",
          "L4": "50000", "L18": "20000"}}]})",
     {{1, "L19", "30000.00"}, {14, "OWNER", "2"}, {14, "L4", "27705.00"}, {1, "L47", "4238.87"},
      {1, "L25", "2119.44"}}},
    {"a 1992 car used 70% by the spouse, its second-year limit, reimbursed in part",
     R"({"name": "CAR92", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X"}},
         {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "40000"}},
         {"form": "Sch A", "fields": {"L5": "3000", "L9A": "6000"}},
         {"form": "2106", "fields": {"OWNER": "2", "L11_1": "05-01-92", "L12_1": "20000", "L13_1": "14000",
          "L18": "Y", "L20": "Y", "L21": "Y", "L23_1": "3000", "L30_1": "20000", "L7A": "1000"}}]})",
     {{15, "L34_1", "4480.00"}, {15, "L37_1", "3080.00"}, {15, "L29_1", "5180.00"}, {15, "L10", "4180.00"},
      {3, "L24", "3380.00"}, {1, "L34", "12380.00"}}},
};

std::string ValueOf(const ordered_json& doc, int type, const char* field) {
  for (const ordered_json& copy : doc["copies"]) {
    if (copy["type"] != type || copy["copy"] != 1) continue;
    const ordered_json& fields = copy["fields"];
    return fields.contains(field) ? fields[field]["value"].get<std::string>() : std::string();
  }
  return "(no copy of type " + std::to_string(type) + ")";
}

TEST(WholeReturnsTest, EachReturnGivesItsLines) {
  // A home of its own: the work file of each run is made there.
  const std::filesystem::path home =
      std::filesystem::path(::testing::TempDir()) / ("kelvra_whole_" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  const platform::EnvironmentLookup environment =
      platform::EnvironmentFrom({{"KELVRA_HOME", home.string()}, {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}});
  for (const WholeReturn& r : kReturns) {
    Session session(environment);
    ASSERT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    calc::KeepSummariesWithCopies(sys);
    const ImportProblems problems = ReturnFromJson(sys, r.json);
    ASSERT_TRUE(problems.ok()) << r.name << ": " << problems.errors.front();
    calc::RecalcReturn(sys);
    const ordered_json doc = ReturnToJson(sys);
    for (const Line& line : r.lines) {
      EXPECT_EQ(ValueOf(doc, line.type, line.field), line.value) << r.name << ": type " << line.type << " " << line.field;
    }
  }
  std::filesystem::remove_all(home);
}

// A return whose entries are all at the ends of the stored range: no sum wraps (the sanitizer
// run sees every one), and the figures whose true value does not fit hold the too-large mark,
// which the export shows as the largest amount.
TEST(WholeReturnsTest, AReturnAtTheLimitsNeverWraps) {
  const std::filesystem::path home =
      std::filesystem::path(::testing::TempDir()) / ("kelvra_limits_" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  Session session(platform::EnvironmentFrom({{"KELVRA_HOME", home.string()}, {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}}));
  ASSERT_FALSE(session.Start().has_value());
  core::System& sys = session.sys();
  calc::KeepSummariesWithCopies(sys);
  constexpr const char* kMost = "21474836.46";
  const std::string json = std::string(R"({"name": "LIMITS", "copies": [{"type": 1, "fields": {
      "FILING_STATUS": "2", "L6A": "X", "L6B": "X", "L8A": "%M%", "L9": "%M%", "L24A": "-9999999.99",
      "L29": "%M%", "L55_PAYMENT_1": "%M%"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "%M%", "BOX2": "%M%", "BOX3": "%M%", "BOX10": "%M%"}},
      {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "%M%", "BOX2": "%M%", "BOX9": "%M%"}},
      {"form": "Sch C", "fields": {"OWNER": "1", "L1": "%M%"}},
      {"form": "Sch C", "fields": {"OWNER": "2", "L1": "-9999999.99"}},
      {"type": 18, "fields": {"NAME_1": "DAYCARE", "AMOUNT_1": "%M%", "AMOUNT_2": "%M%"}}]})");
  std::string filled = json;
  for (std::size_t at = filled.find("%M%"); at != std::string::npos; at = filled.find("%M%")) {
    filled.replace(at, 3, kMost);
  }
  const ImportProblems problems = ReturnFromJson(sys, filled);
  ASSERT_TRUE(problems.ok()) << problems.errors.front();
  calc::RecalcReturn(sys);
  EXPECT_GT(sys.ComputedTooLarge, 0);
  const ordered_json doc = ReturnToJson(sys);
  constexpr const char* kMark = "21474836.47";
  for (const char* line : {"L7", "L23", "L31", "L54", "L60"}) EXPECT_EQ(ValueOf(doc, 1, line), kMark) << line;
  EXPECT_EQ(ValueOf(doc, 18, "L2"), kMark);
  // Figures below a too-large one are computed from it, never from a wrapped value.
  for (const char* line : {"L37", "L38", "L53", "L61"}) {
    EXPECT_NE(ValueOf(doc, 1, line).rfind('-', 0), 0u) << line << " " << ValueOf(doc, 1, line);
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace kelvra::cli
