/*
 * Switches on a button's press scale without knowing the button's concrete type. OpenClickScale
 * passes a BoolSetting visitor to the button's Fields, the visitor writes the one bool whose name
 * matches, and its found flag becomes the result.
 */
#include "reward/features/common/ClickScale.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ValueFieldVisitor.h"

namespace Torvik::Bramble::RvSDK {
namespace {

constexpr const char* kSetting = "isOpenClickScale";

// Sets one bool setting of a component by its name.
class BoolSetting final : public engine::ValueFieldVisitor<BoolSetting> {
public:
    BoolSetting(const char* name, bool value) : name_(name), value_(value) {}
    bool found() const { return found_; }

    template <class T>
    void Value(const char* name, T& v) {
        // Type and name must both match: a number declared under the same name is left alone and
        // does not count as found. name_ is a std::string, so the comparison is by text, not by
        // pointer.
        if constexpr (std::is_same_v<T, bool>) {
            if (name_ == name) {
                v = value_;
                found_ = true;
            }
        }
    }
    // References, assets and lists are ignored, so the visit changes nothing but the named bool.
    void Reference(const char*, std::weak_ptr<engine::Object>&, const engine::ReferenceType&) override {}
    void AssetField(const char*, std::shared_ptr<engine::Asset>&, const engine::AssetType&) override {}
    void ReferenceList(const char*, std::vector<std::weak_ptr<engine::Object>>&,
                       const engine::ReferenceType&) override {}
    void AssetList(const char*, std::vector<std::shared_ptr<engine::Asset>>&,
                   const engine::AssetType&) override {}
    void RecordList(const char*, const engine::RecordListAccess&) override {}
    void Other(const char*, const engine::OtherField&) override {}

private:
    std::string name_;
    bool value_;
    bool found_ = false;
};

}  // namespace

bool OpenClickScale(engine::Button& button, const char* owner) {
    BoolSetting setting(kSetting, true);
    button.Fields(setting);
    if (!setting.found()) engine::Log::Warningf("{}: its button has no press scale", owner);
    // True means the setting exists, even if it was on already.
    return setting.found();
}

}  // namespace Torvik::Bramble::RvSDK
