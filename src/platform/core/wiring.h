#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

namespace platform {

/// The readable name of a C++ type.
std::string typeName(const std::type_info& type);

/// A field of a component that the scene is expected to fill.
struct WiredField {
    const void* address;
    bool (*isSet)(const void* address);
    const std::type_info* type;
};

/// Lets a scene list its unset references without each script listing its own fields: while a component is being
/// constructed inside a roll call, every reference, asset and template in it that starts empty answers.
class RollCall {
public:
    RollCall();
    ~RollCall();
    RollCall(const RollCall&) = delete;
    RollCall& operator=(const RollCall&) = delete;

    template <class Field>
    static void answer(const Field& field) {
        answer(
            {&field, [](const void* address) { return static_cast<const Field*>(address)->wasSet(); }, &typeid(Field)});
    }

    /// Those that answered from inside `size` bytes at `object`, in the order of their declaration.
    std::vector<WiredField> fieldsWithin(const void* object, std::size_t size) const;

private:
    static void answer(WiredField&& field);

    RollCall* outer_;
    std::vector<WiredField> answers_;
};

/// A reference, asset or template field that the scene may leave empty.
template <class Field>
class MayBeUnset : public Field {
public:
    MayBeUnset() : Field(nullptr) {}
    MayBeUnset(const Field& field) : Field(field) {}
    using Field::Field;
};

}  // namespace platform
