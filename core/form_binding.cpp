#include "core/form_binding.h"

#include "core/set_up_kinds.h"
#include "core/worksheet_views.h"
#include "ui/field_value.h"

namespace kelvra::core {

std::size_t LayOutGeneric(std::span<ui::FieldDef> fields, std::uint8_t record) {
  std::size_t offset = 0;
  for (ui::FieldDef& field : fields) {
    const std::size_t width = ui::StorageWidth(field);
    const char type = ui::FieldTypeOf(field);
    if (type != 'A' && type != 'B' && type != 'Y') offset += offset % 2;
    field.FieldValue = {record, static_cast<std::uint16_t>(offset)};
    offset += width;
  }
  return offset;
}

void BindPlaces(std::span<ui::FieldDef> fields, std::span<const forms::FieldPlace> places,
                std::uint8_t record, std::size_t dataSize) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    ui::FieldDef& field = fields[i];
    field.FieldValue = {};
    if (i >= places.size()) continue;
    const forms::FieldPlace& place = places[i];
    const std::size_t width = ui::StorageWidth(field);
    if (place.offset == forms::kNoPlace || place.fieldClass != ui::FieldTypeOf(field) ||
        place.width != width || place.offset + width > dataSize) {
      continue;
    }
    field.FieldValue = {record, place.offset};
  }
}

void SetUpForm(System& sys, std::uint8_t t) {
  if (t == 0 || t >= kFormTypeCount) return;
  std::span<ui::FieldDef> fields = sys.screens.Form().fields.fields;
  switch (kSetUpKinds[t]) {
    case SetUpKind::kNone: return;
    case SetUpKind::kGeneric:
      LayOutGeneric(fields, kWorkingRecordId);
      // A screen that lays out more than the type's line data holds keeps only what fits.
      for (ui::FieldDef& field : fields) {
        if (field.FieldValue.offset + ui::StorageWidth(field) > DataSize[t]) field.FieldValue = {};
      }
      return;
    case SetUpKind::kMainForm: BindPlaces(fields, sys.store.places[t], kMainRecordId, DataSize[t]); return;
    case SetUpKind::kRowTable:
    case SetUpKind::kSharedLayout:
    case SetUpKind::kExplicit:
      BindPlaces(fields, sys.store.places[t], kWorkingRecordId, DataSize[t]);
      return;
    case SetUpKind::kWorksheetView:
      BindWorksheetView(sys, t, fields);
      return;
  }
}

}  // namespace kelvra::core
