#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/wiring.h"

namespace platform {

struct MeshData;
struct SoundData;
struct TextureData;

/// One asset of any kind. Its data is fetched when first asked for, so a run without a screen never reads a texture.
class AssetRecord {
public:
    using Fetch = std::function<std::shared_ptr<const void>()>;

    AssetRecord(std::string name, Fetch fetch) : name_(std::move(name)), fetch_(std::move(fetch)) {}

    const std::string& name() const { return name_; }
    const void* data() const { return (data_ ? data_ : data_ = fetch_()).get(); }
    /// Frees the data once a device holds a copy, or once what is wanted of it is known. It is fetched again should
    /// anyone ask.
    void release() const { data_.reset(); }

private:
    std::string name_;
    Fetch fetch_;
    mutable std::shared_ptr<const void> data_;
};

/// A cheap, shared handle to data that never changes. Using an empty one is a fault.
template <class Data>
class Asset {
public:
    Asset() { RollCall::answer(*this); }
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<const AssetRecord> record) : record_(std::move(record)) {}

    /// Wraps data that was made while the game runs.
    static Asset of(Data data, std::string name = {}) {
        auto shared = std::make_shared<const Data>(std::move(data));
        return Asset(std::make_shared<const AssetRecord>(std::move(name), [shared] { return shared; }));
    }

    explicit operator bool() const { return record_ != nullptr; }
    bool wasSet() const { return record_ != nullptr; }
    bool operator==(const Asset&) const = default;

    const Data& operator*() const { return *static_cast<const Data*>(record()->data()); }
    const Data* operator->() const { return &**this; }
    const std::string& name() const { return record()->name(); }
    /// The identity under which a device keeps its copy.
    const std::shared_ptr<const AssetRecord>& record() const {
        if (!record_) throw Fault("an unset " + typeName(typeid(Asset)) + " was used");
        return record_;
    }

private:
    std::shared_ptr<const AssetRecord> record_;
};

using Mesh = Asset<MeshData>;
using SoundClip = Asset<SoundData>;
using Texture = Asset<TextureData>;

}  // namespace platform
