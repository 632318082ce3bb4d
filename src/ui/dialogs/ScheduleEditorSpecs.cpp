#include "ui/dialogs/ScheduleEditorSpecs.h"

namespace quarvex::ui::schedule_fields {

namespace {

EditorSpec Spec(framework::FieldType type, std::string_view mask, masks::MaskKind kind,
                int helpContext, bool shownOnly) {
    EditorSpec spec;
    spec.type = type;
    spec.designMask = mask;
    spec.maskKind = kind;
    spec.helpContext = helpContext;
    spec.result = shownOnly;
    return spec;
}

} // namespace

EditorSpec Money(int helpContext, bool shownOnly) {
    return Spec(framework::FieldType::Double, "$###,###,###.##", masks::MaskKind::Money,
                helpContext, shownOnly);
}

EditorSpec Rate(int helpContext, bool shownOnly) {
    return Spec(framework::FieldType::Single, "##.####", masks::MaskKind::Rate, helpContext,
                shownOnly);
}

EditorSpec Date(int helpContext, bool shownOnly) {
    return Spec(framework::FieldType::Date, "mm/dd/yyyy", masks::MaskKind::Date, helpContext,
                shownOnly);
}

EditorSpec Label(bool shownOnly) {
    return Spec(framework::FieldType::Text, {}, masks::MaskKind::None, 0, shownOnly);
}

EditorSpec Count(int helpContext) {
    return Spec(framework::FieldType::Int32, "iiiii", masks::MaskKind::None, helpContext, false);
}

} // namespace quarvex::ui::schedule_fields
