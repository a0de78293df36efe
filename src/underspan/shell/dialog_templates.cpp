/*
 * Describes the library's dialogs as constant tables, which `LibraryEntry` hands to the
 * framework's module record when the process attaches.
 */
#include "underspan/shell/dialog_templates.h"

#include "underspan/bearing/resource_ids.h"

using namespace underspan;

namespace {

constexpr ControlTemplate kCatalogueControls[] = {
    {.id = IDOK,
     .kind = ControlKind::kDefaultButton,
     .text = u8"적용(&A)",
     .area = {515, 210, 41, 16},
     .tabStop = true},
    {.id = IDCANCEL,
     .kind = ControlKind::kButton,
     .text = u8"취소(&C)",
     .area = {559, 210, 41, 16},
     .tabStop = true},
    {.id = kCatalogueGridId,
     .kind = ControlKind::kCustom,
     .windowClass = "MFCGridCtrl",
     .text = u8"Custom1",
     .area = {219, 5, 381, 202},
     .border = true},
};

constexpr DialogTemplate kDialogs[] = {
    {.id = kCatalogueDialogId,
     .title = u8"교량받침제원 참조",
     .fontFace = u8"굴림",
     .fontPoints = 9,
     .area = {0, 0, 605, 231},
     .controls = kCatalogueControls},
};

}  // namespace

// The span refers to a static array, so it stays valid after the call. A dialog added to
// `kDialogs` is included without a change here.
std::span<const DialogTemplate> underspan::DialogTemplates() { return kDialogs; }
