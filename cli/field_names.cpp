#include "cli/field_names.h"

#include <array>

#include "forms/form_index.h"

namespace kelvra::cli {

namespace {

struct Row {
  std::uint8_t type;
  std::span<const char* const> names;
};

constexpr std::array<Row, core::kFormTypeCount - 1> kRows = {{
    {forms::f1040::kFormType, forms::f1040::kFieldNames},
    {forms::f1040a::kFormType, forms::f1040a::kFieldNames},
    {forms::scha::kFormType, forms::scha::kFieldNames},
    {forms::schb::kFormType, forms::schb::kFieldNames},
    {forms::f8453::kFormType, forms::f8453::kFieldNames},
    {forms::schc::kFormType, forms::schc::kFieldNames},
    {forms::schd::kFormType, forms::schd::kFieldNames},
    {forms::schdlt::kFormType, forms::schdlt::kFieldNames},
    {forms::schdst::kFormType, forms::schdst::kFieldNames},
    {forms::sche::kFormType, forms::sche::kFieldNames},
    {forms::sche2::kFormType, forms::sche2::kFieldNames},
    {forms::schf::kFormType, forms::schf::kFieldNames},
    {forms::schr::kFormType, forms::schr::kFieldNames},
    {forms::schse::kFormType, forms::schse::kFieldNames},
    {forms::f2106::kFormType, forms::f2106::kFieldNames},
    {forms::f2119::kFormType, forms::f2119::kFieldNames},
    {forms::f2210::kFormType, forms::f2210::kFieldNames},
    {forms::f2441::kFormType, forms::f2441::kFieldNames},
    {forms::f3800::kFormType, forms::f3800::kFieldNames},
    {forms::f3903::kFormType, forms::f3903::kFieldNames},
    {forms::f4136::kFormType, forms::f4136::kFieldNames},
    {forms::f4137::kFormType, forms::f4137::kFieldNames},
    {forms::recapwk::kFormType, forms::recapwk::kFieldNames},
    {forms::f4562::kFormType, forms::f4562::kFieldNames},
    {forms::f4684::kFormType, forms::f4684::kFieldNames},
    {forms::f4797::kFormType, forms::f4797::kFieldNames},
    {forms::f4797p::kFormType, forms::f4797p::kFieldNames},
    {forms::sche2l::kFormType, forms::sche2l::kFieldNames},
    {forms::f5329::kFormType, forms::f5329::kFieldNames},
    {forms::f6251::kFormType, forms::f6251::kFieldNames},
    {forms::f6252::kFormType, forms::f6252::kFieldNames},
    {forms::schasup::kFormType, forms::schasup::kFieldNames},
    {forms::f8582::kFormType, forms::f8582::kFieldNames},
    {forms::f8606::kFormType, forms::f8606::kFieldNames},
    {forms::f8615::kFormType, forms::f8615::kFieldNames},
    {forms::f8814::kFormType, forms::f8814::kFieldNames},
    {forms::estwk::kFormType, forms::estwk::kFieldNames},
    {forms::sch1::kFormType, forms::sch1::kFieldNames},
    {forms::sch2::kFormType, forms::sch2::kFieldNames},
    {forms::sch3::kFormType, forms::sch3::kFieldNames},
    {forms::stmt::kFormType, forms::stmt::kFieldNames},
    {forms::depend::kFormType, forms::depend::kFieldNames},
    {forms::w2::kFormType, forms::w2::kFieldNames},
    {forms::f1099r::kFormType, forms::f1099r::kFieldNames},
    {forms::w2g::kFormType, forms::w2g::kFieldNames},
    {forms::k1::kFormType, forms::k1::kFieldNames},
    {forms::irawk::kFormType, forms::irawk::kFieldNames},
    {forms::asset::kFormType, forms::asset::kFieldNames},
    {forms::f8582w1::kFormType, forms::f8582w1::kFieldNames},
    {forms::f8582w2::kFormType, forms::f8582w2::kFieldNames},
    {forms::f8582w3::kFormType, forms::f8582w3::kFieldNames},
    {forms::extwk::kFormType, forms::extwk::kFieldNames},
    {forms::f4952::kFormType, forms::f4952::kFieldNames},
    {forms::f4972::kFormType, forms::f4972::kFieldNames},
    {forms::sswk::kFormType, forms::sswk::kFieldNames},
    {forms::exempwk::kFormType, forms::exempwk::kFieldNames},
    {forms::itemwk::kFormType, forms::itemwk::kFieldNames},
    {forms::eicwk::kFormType, forms::eicwk::kFieldNames},
    {forms::f4562h::kFormType, forms::f4562h::kFieldNames},
    {forms::provider::kFormType, forms::provider::kFieldNames},
    {forms::f8829::kFormType, forms::f8829::kFieldNames},
    {forms::sehiwk::kFormType, forms::sehiwk::kFieldNames},
    {forms::eicsup::kFormType, forms::eicsup::kFieldNames},
    {forms::sche2w::kFormType, forms::sche2w::kFieldNames},
    {forms::othinc::kFormType, forms::othinc::kFieldNames},
    {forms::compare::kFormType, forms::compare::kFieldNames},
    {forms::f1116::kFormType, forms::f1116::kFieldNames},
    {forms::client::kFormType, forms::client::kFieldNames},
    {forms::refwk::kFormType, forms::refwk::kFieldNames},
    {forms::intlist::kFormType, forms::intlist::kFieldNames},
    {forms::divlist::kFormType, forms::divlist::kFieldNames},
    {forms::jointsep::kFormType, forms::jointsep::kFieldNames},
    {forms::caploss::kFormType, forms::caploss::kFieldNames},
    {forms::schdtax::kFormType, forms::schdtax::kFieldNames},
    {forms::efsup::kFormType, forms::efsup::kFieldNames},
    {forms::f1040ez::kFormType, forms::f1040ez::kFieldNames},
}};

constexpr bool RowsInTypeOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].type != i + 1) return false;
  }
  return true;
}
static_assert(RowsInTypeOrder(), "the field names must be listed in FormType order");

}  // namespace

std::span<const char* const> FieldNamesOf(std::uint8_t type) {
  if (type == 0 || type >= core::kFormTypeCount) return {};
  return kRows[type - 1u].names;
}

int FieldNumberOf(std::uint8_t type, std::string_view name) {
  const std::span<const char* const> names = FieldNamesOf(type);
  for (std::size_t f = 0; f < names.size(); ++f) {
    if (name == names[f]) return static_cast<int>(f);
  }
  return -1;
}

}  // namespace kelvra::cli
