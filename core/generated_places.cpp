#include "core/form_places.h"

#include "forms/form_index.h"

namespace kelvra::core {

namespace {

struct Row {
  std::uint8_t type;
  std::span<const forms::FieldPlace> places;
};

constexpr std::array<Row, kFormTypeCount - 1> kRows = {{
    {forms::f1040::kFormType, forms::f1040::kPlaces},
    {forms::f1040a::kFormType, forms::f1040a::kPlaces},
    {forms::scha::kFormType, forms::scha::kPlaces},
    {forms::schb::kFormType, forms::schb::kPlaces},
    {forms::f8453::kFormType, forms::f8453::kPlaces},
    {forms::schc::kFormType, forms::schc::kPlaces},
    {forms::schd::kFormType, forms::schd::kPlaces},
    {forms::schdlt::kFormType, forms::schdlt::kPlaces},
    {forms::schdst::kFormType, forms::schdst::kPlaces},
    {forms::sche::kFormType, forms::sche::kPlaces},
    {forms::sche2::kFormType, forms::sche2::kPlaces},
    {forms::schf::kFormType, forms::schf::kPlaces},
    {forms::schr::kFormType, forms::schr::kPlaces},
    {forms::schse::kFormType, forms::schse::kPlaces},
    {forms::f2106::kFormType, forms::f2106::kPlaces},
    {forms::f2119::kFormType, forms::f2119::kPlaces},
    {forms::f2210::kFormType, forms::f2210::kPlaces},
    {forms::f2441::kFormType, forms::f2441::kPlaces},
    {forms::f3800::kFormType, forms::f3800::kPlaces},
    {forms::f3903::kFormType, forms::f3903::kPlaces},
    {forms::f4136::kFormType, forms::f4136::kPlaces},
    {forms::f4137::kFormType, forms::f4137::kPlaces},
    {forms::recapwk::kFormType, forms::recapwk::kPlaces},
    {forms::f4562::kFormType, forms::f4562::kPlaces},
    {forms::f4684::kFormType, forms::f4684::kPlaces},
    {forms::f4797::kFormType, forms::f4797::kPlaces},
    {forms::f4797p::kFormType, forms::f4797p::kPlaces},
    {forms::sche2l::kFormType, forms::sche2l::kPlaces},
    {forms::f5329::kFormType, forms::f5329::kPlaces},
    {forms::f6251::kFormType, forms::f6251::kPlaces},
    {forms::f6252::kFormType, forms::f6252::kPlaces},
    {forms::schasup::kFormType, forms::schasup::kPlaces},
    {forms::f8582::kFormType, forms::f8582::kPlaces},
    {forms::f8606::kFormType, forms::f8606::kPlaces},
    {forms::f8615::kFormType, forms::f8615::kPlaces},
    {forms::f8814::kFormType, forms::f8814::kPlaces},
    {forms::estwk::kFormType, forms::estwk::kPlaces},
    {forms::sch1::kFormType, forms::sch1::kPlaces},
    {forms::sch2::kFormType, forms::sch2::kPlaces},
    {forms::sch3::kFormType, forms::sch3::kPlaces},
    {forms::stmt::kFormType, forms::stmt::kPlaces},
    {forms::depend::kFormType, forms::depend::kPlaces},
    {forms::w2::kFormType, forms::w2::kPlaces},
    {forms::f1099r::kFormType, forms::f1099r::kPlaces},
    {forms::w2g::kFormType, forms::w2g::kPlaces},
    {forms::k1::kFormType, forms::k1::kPlaces},
    {forms::irawk::kFormType, forms::irawk::kPlaces},
    {forms::asset::kFormType, forms::asset::kPlaces},
    {forms::f8582w1::kFormType, forms::f8582w1::kPlaces},
    {forms::f8582w2::kFormType, forms::f8582w2::kPlaces},
    {forms::f8582w3::kFormType, forms::f8582w3::kPlaces},
    {forms::extwk::kFormType, forms::extwk::kPlaces},
    {forms::f4952::kFormType, forms::f4952::kPlaces},
    {forms::f4972::kFormType, forms::f4972::kPlaces},
    {forms::sswk::kFormType, forms::sswk::kPlaces},
    {forms::exempwk::kFormType, forms::exempwk::kPlaces},
    {forms::itemwk::kFormType, forms::itemwk::kPlaces},
    {forms::eicwk::kFormType, forms::eicwk::kPlaces},
    {forms::f4562h::kFormType, forms::f4562h::kPlaces},
    {forms::provider::kFormType, forms::provider::kPlaces},
    {forms::f8829::kFormType, forms::f8829::kPlaces},
    {forms::sehiwk::kFormType, forms::sehiwk::kPlaces},
    {forms::eicsup::kFormType, forms::eicsup::kPlaces},
    {forms::sche2w::kFormType, forms::sche2w::kPlaces},
    {forms::othinc::kFormType, forms::othinc::kPlaces},
    {forms::compare::kFormType, forms::compare::kPlaces},
    {forms::f1116::kFormType, forms::f1116::kPlaces},
    {forms::client::kFormType, forms::client::kPlaces},
    {forms::refwk::kFormType, forms::refwk::kPlaces},
    {forms::intlist::kFormType, forms::intlist::kPlaces},
    {forms::divlist::kFormType, forms::divlist::kPlaces},
    {forms::jointsep::kFormType, forms::jointsep::kPlaces},
    {forms::caploss::kFormType, forms::caploss::kPlaces},
    {forms::schdtax::kFormType, forms::schdtax::kPlaces},
    {forms::efsup::kFormType, forms::efsup::kPlaces},
    {forms::f1040ez::kFormType, forms::f1040ez::kPlaces},
}};

constexpr bool RowsInTypeOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].type != i + 1) return false;
  }
  return true;
}
static_assert(RowsInTypeOrder(), "the generated places must be listed in FormType order");

constexpr PlaceTable kGeneratedPlaces = [] {
  PlaceTable places{};
  for (const Row& row : kRows) places[row.type] = row.places;
  return places;
}();

}  // namespace

const PlaceTable& GeneratedPlaces() { return kGeneratedPlaces; }

}  // namespace kelvra::core
