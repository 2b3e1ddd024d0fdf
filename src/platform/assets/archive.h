#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Baked data on disk. A type is stored as its bytes if it is plain, or through its own
/// `void transfer(auto& archive) { archive(first, second); }`, which serves both for writing and for reading.
/// Plain types must have no padding, or equal data would give different files.
namespace platform {

class ArchiveWriter {
public:
    std::string bytes;

    void operator()(const auto&... values) { (put(values), ...); }

private:
    template <class T>
    void put(const T& value) {
        if constexpr (requires(T t) { t.transfer(*this); }) {
            const_cast<T&>(value).transfer(*this);
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            using Element = typename T::value_type;
            put(std::uint32_t(value.size()));
            if constexpr (std::is_trivially_copyable_v<Element>) {
                bytes.append(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(Element));
            } else {
                for (const Element& element : value) put(element);
            }
        }
    }
};

/// Throws std::out_of_range when the bytes run out, or hold a value that its type cannot.
class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }
    bool finished() const { return rest_.empty(); }

private:
    void require(std::size_t size) const {
        if (size > rest_.size()) throw std::out_of_range("the data ends early");
    }

    void take(void* into, std::size_t size) {
        require(size);
        if (size > 0) std::memcpy(into, rest_.data(), size);
        rest_.remove_prefix(size);
    }

    template <class T>
    void get(T& value) {
        if constexpr (requires { value.transfer(*this); }) {
            value.transfer(*this);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Any other byte in a bool's place is no bool at all, and reading it as one is undefined.
            std::uint8_t byte = 0;
            take(&byte, 1);
            if (byte > 1) throw std::out_of_range("a flag holds neither 0 nor 1");
            value = byte == 1;
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            take(&value, sizeof value);
        } else {
            using Element = typename T::value_type;
            std::uint32_t count = 0;
            get(count);
            require(count);
            value.resize(count);
            if constexpr (std::is_trivially_copyable_v<Element>) {
                take(value.data(), count * sizeof(Element));
            } else {
                for (Element& element : value) get(element);
            }
        }
    }

    std::string_view rest_;
};

}  // namespace platform
