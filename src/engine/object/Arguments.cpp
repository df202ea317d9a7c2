/*
 * Writes arguments as text by visiting whichever kind the variant holds; a list puts its arguments
 * between square brackets, in order.
 */
#include "engine/object/Arguments.h"

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

std::string Argument::ToString() const {
    struct Printer {
        std::string operator()(bool value) const { return value ? "true" : "false"; }
        std::string operator()(int value) const { return std::to_string(value); }
        std::string operator()(float value) const { return PrintNumber(value); }
        std::string operator()(double value) const { return PrintNumber(value); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const std::any& record) const { return TypeName(record.type()); }

        std::string operator()(const EnumValue& member) const {
            // A value that no member has comes back with an empty name and is printed as its
            // number.
            const std::string_view name = member.table->NameOf(member.value);
            return name.empty() ? std::to_string(member.value) : std::string(name);
        }

        std::string operator()(const Handle<Object>& handle) const {
            const Object* object = handle;
            // typeid on the dereferenced object names its actual class, not Object. It would throw
            // on null, hence the check.
            return object != nullptr ? TypeName(typeid(*object)) : "none";
        }
    };
    return std::visit(Printer(), _value);
}

std::string Arguments::ToString() const {
    std::string text = "[";
    for (const Argument& value : _values) {
        // Only the first element shares the array's address, so the comma goes before every other
        // one.
        text += &value == _values.data() ? "" : ", ";
        text += value.ToString();
    }
    return text + "]";
}

} // namespace qa
