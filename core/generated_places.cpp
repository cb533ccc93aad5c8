#include "core/form_places.h"

#include "forms/form_index.h"

namespace kelvra::core {

namespace {

constexpr PlaceTable kGeneratedPlaces = [] {
  PlaceTable places{};
  for (std::size_t t = 1; t < places.size(); ++t) places[t] = forms::kPlacesByType[t];
  return places;
}();

}  // namespace

const PlaceTable& GeneratedPlaces() { return kGeneratedPlaces; }

}  // namespace kelvra::core
