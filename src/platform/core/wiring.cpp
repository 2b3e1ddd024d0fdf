/*
 * Roll calls stack per thread through `outer_`: the constructor goes on top and the destructor
 * restores the one below, so they must end in reverse order.
 */
#include "platform/core/wiring.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {
/// Not state: it is set only for the length of one constructor call.
thread_local RollCall* openRollCall = nullptr;
}  // namespace

std::string typeName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, so `free` releases it; null means that it failed.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

RollCall::RollCall() : outer_(openRollCall) {
    openRollCall = this;
}

RollCall::~RollCall() {
    openRollCall = outer_;
}

void RollCall::answer(WiredField&& field) {
    if (openRollCall) openRollCall->answers_.push_back(field);
}

std::vector<WiredField> RollCall::fieldsWithin(const void* object, std::size_t size) const {
    std::vector<WiredField> fields = answers_;
    std::erase_if(fields, [=](const WiredField& field) {
        // Unsigned subtraction wraps an address below `object` to a huge value, so one comparison
        // checks both ends.
        return reinterpret_cast<std::uintptr_t>(field.address) - reinterpret_cast<std::uintptr_t>(object) >= size;
    });
    return fields;
}

}  // namespace platform
