/*
 * Turns game objects into JSON and back, and copies them directly. A component's Fields method
 * shows its fields to a FieldVisitor, and the visitors here read, write, collect, count or assign
 * them. Load builds the objects with their values, then visits the fields again to resolve
 * references by id, and only then activates the roots. Clone builds a parallel tree, then replays
 * each source component's fields into its copy. Clone and CopyFields match fields by position, so
 * Fields has to show the same fields in the same order at each visit.
 */
#include "engine/core/ObjectSerializer.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/Asset.h"
#include "engine/core/AssetLoaders.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Files.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"

namespace engine {

using nlohmann::json;

namespace {

// ---- JSON reading: values first, references once every object exists ----

class JsonReader : public FieldVisitor {
public:
    // The ids pointer picks the pass. Null means the value pass, which leaves references alone; a
    // map means the reference pass, which fills only references and those inside records. The JSON
    // and the map are not copied, so both must outlive the reader.
    JsonReader(const json& j, const Component& owner, const std::map<std::int64_t, GameObject*>* ids)
        : JsonReader(j, owner.TypeName(), ids) {}

// A missing key leaves v as it is, so the component's own default stands and a file need list only
// what differs from it.
#define READ_FIELD(T)                                         \
    void Field(const char* name, T& v) override {             \
        if (ids_) return;                                     \
        auto it = j_.find(name);                              \
        if (it == j_.end()) return;                           \
        if (!json_values::Read(*it, v)) Wrong(name, #T, *it); \
    }
    READ_FIELD(bool)
    READ_FIELD(int)
    READ_FIELD(std::int64_t)
    READ_FIELD(float)
    READ_FIELD(double)
    READ_FIELD(std::string)
    READ_FIELD(Vector2)
    READ_FIELD(Vector3)
    READ_FIELD(Vector4)
    READ_FIELD(Quaternion)
    READ_FIELD(Color)
    READ_FIELD(Rect)
    READ_FIELD(std::vector<int>)
    READ_FIELD(std::vector<float>)
    READ_FIELD(std::vector<double>)
    READ_FIELD(std::vector<std::string>)
    READ_FIELD(std::vector<Vector2>)
    READ_FIELD(std::vector<Vector3>)
#undef READ_FIELD

    void Field(const char* name, json& v) override {
        if (ids_) return;
        if (auto it = j_.find(name); it != j_.end()) v = *it;
    }

    void Reference(const char* name, std::weak_ptr<Object>& target, const ReferenceType& type) override {
        // References wait for the second pass, since the object they name may be built later.
        if (!ids_) return;
        auto it = j_.find(name);
        if (it == j_.end()) return;
        target = Resolve(name, *it, type);
    }

    void ReferenceList(const char* name, std::vector<std::weak_ptr<Object>>& targets,
                       const ReferenceType& type) override {
        if (!ids_) return;
        auto it = j_.find(name);
        if (it == j_.end()) return;
        if (!it->is_array()) {
            Wrong(name, "list of references", *it);
            return;
        }
        // A list that is present replaces the old one whole. An id that does not resolve leaves an
        // empty entry, so the others keep their index: ids 4, 99, 7 with no object 99 give three
        // entries, the middle one empty.
        targets.clear();
        for (const json& e : *it) targets.push_back(Resolve(name, e, type));
    }

    void AssetField(const char* name, std::shared_ptr<Asset>& asset, const AssetType& type) override {
        if (ids_) return;
        auto it = j_.find(name);
        if (it == j_.end()) return;
        // An explicit null clears the field, while an asset that fails to load leaves the present
        // one in place.
        if (it->is_null())
            asset.reset();
        else if (auto a = LoadAsset(name, *it, type))
            asset = std::move(a);
    }

    // A place that fails to load stays empty, so the others keep their places.
    void AssetList(const char* name, std::vector<std::shared_ptr<Asset>>& assets,
                   const AssetType& type) override {
        if (ids_) return;
        auto it = j_.find(name);
        if (it == j_.end()) return;
        if (!it->is_array()) {
            Wrong(name, "list of asset paths", *it);
            return;
        }
        assets.clear();
        for (const json& e : *it) assets.push_back(e.is_null() ? nullptr : LoadAsset(name, e, type));
    }

    // Elements that are not objects are dropped (logged in the value pass);
    // both passes count the same elements, so record i is element i of the
    // objects in either pass.
    void RecordList(const char* name, const RecordListAccess& list) override {
        auto it = j_.find(name);
        if (it == j_.end()) return;
        if (!it->is_array()) {
            if (!ids_)
                Log::Errorf("{}.{}: expected a list of records, got {}; kept the default", where_, name,
                            it->dump().substr(0, 80));
            return;
        }
        // From a list of object, number, object two pointers are kept, so the component's list
        // gets size 2 and the third entry becomes record 1.
        std::vector<const json*> records;
        for (const json& e : *it) {
            if (e.is_object())
                records.push_back(&e);
            else if (!ids_)
                Log::Errorf("{}.{}: a record must be an object, got {}; dropped", where_, name,
                            e.dump().substr(0, 80));
        }
        if (!ids_) list.resize(records.size());
        // The reference pass does not resize, so it stops at the shorter of the JSON and the list
        // as the component now has it.
        const std::size_t n = ids_ ? std::min(records.size(), list.size) : records.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The nested reader gets the same ids and is therefore in the same pass. Its longer
            // path, such as Type.items[1], tells in a message which record was meant.
            JsonReader element(*records[i], fmt::format("{}.{}[{}]", where_, name, i), ids_);
            list.visit(i, element);
        }
    }

private:
    JsonReader(const json& j, std::string where, const std::map<std::int64_t, GameObject*>* ids)
        : j_(j), where_(std::move(where)), ids_(ids) {}

    // Null (logged) when the path is not a string or does not load.
    std::shared_ptr<Asset> LoadAsset(const char* name, const json& path, const AssetType& type) {
        if (!path.is_string()) {
            Wrong(name, "asset path", path);
            return nullptr;
        }
        auto a = AssetLoaders::Load(type.typeName, path.get<std::string>());
        // The asset must also be of the type the field holds; a failed load and a wrong type end
        // in the same message.
        if (a && type.accepts(a.get())) return a;
        Log::Errorf("{}.{}: cannot load the {} \"{}\"", where_, name, type.typeName, path.get<std::string>());
        return nullptr;
    }

    // Accepts a bare id or an object with a ref key, the form JsonWriter writes: 7 and {"ref": 7}
    // name the same target. The id leads to a game object, and pick then takes from it what the
    // field can hold, so a component is referenced through its owner's id. Null is a valid empty
    // reference and is not logged.
    std::shared_ptr<Object> Resolve(const char* name, const json& v, const ReferenceType& type) {
        if (v.is_null()) return nullptr;
        const json* id = &v;
        if (v.is_object()) {
            auto r = v.find("ref");
            if (r == v.end()) {
                Wrong(name, "reference", v);
                return nullptr;
            }
            id = &*r;
        }
        if (!id->is_number_integer()) {
            Wrong(name, "reference", v);
            return nullptr;
        }
        auto found = ids_->find(id->get<std::int64_t>());
        if (found == ids_->end()) {
            Log::Warningf("{}.{}: no object with id {} in this file", where_, name, id->dump());
            return nullptr;
        }
        auto target = type.pick(*found->second);
        if (!target)
            Log::Warningf("{}.{}: object {} has no component of the field's type", where_, name, id->dump());
        return target;
    }

    void Wrong(const char* name, const char* expected, const json& got) {
        Log::Warningf("{}.{}: expected {}, got {}; kept the default", where_, name, expected,
                      got.dump().substr(0, 80));
    }

    const json& j_;
    std::string where_;
    const std::map<std::int64_t, GameObject*>* ids_;
};

// ---- JSON writing ----

class JsonWriter : public FieldVisitor {
public:
    // ids must already hold every object of the snapshot, because Ref decides by it whether a
    // target lies inside or outside.
    JsonWriter(json& out, const std::unordered_map<const Object*, std::int64_t>& ids)
        : out_(out), ids_(ids) {}

// Assigning by key replaces an earlier value of that name. Field names must therefore differ from
// each other and from type and enabled, which Snapshot puts in the same JSON object.
#define WRITE_FIELD(T)                            \
    void Field(const char* name, T& v) override { \
        out_[name] = json_values::Write(v);       \
    }
    WRITE_FIELD(bool)
    WRITE_FIELD(int)
    WRITE_FIELD(std::int64_t)
    WRITE_FIELD(float)
    WRITE_FIELD(double)
    WRITE_FIELD(std::string)
    WRITE_FIELD(Vector2)
    WRITE_FIELD(Vector3)
    WRITE_FIELD(Vector4)
    WRITE_FIELD(Quaternion)
    WRITE_FIELD(Color)
    WRITE_FIELD(Rect)
    WRITE_FIELD(std::vector<int>)
    WRITE_FIELD(std::vector<float>)
    WRITE_FIELD(std::vector<double>)
    WRITE_FIELD(std::vector<std::string>)
    WRITE_FIELD(std::vector<Vector2>)
    WRITE_FIELD(std::vector<Vector3>)
#undef WRITE_FIELD
    void Field(const char* name, json& v) override {
        out_[name] = v;
    }
    void Reference(const char* name, std::weak_ptr<Object>& target, const ReferenceType&) override {
        out_[name] = Ref(target.lock());
    }
    void ReferenceList(const char* name, std::vector<std::weak_ptr<Object>>& targets,
                       const ReferenceType&) override {
        json a = json::array();
        for (auto& t : targets) a.push_back(Ref(t.lock()));
        out_[name] = a;
    }
    void AssetField(const char* name, std::shared_ptr<Asset>& asset, const AssetType&) override {
        out_[name] = Path(asset);
    }
    void AssetList(const char* name, std::vector<std::shared_ptr<Asset>>& assets, const AssetType&) override {
        json a = json::array();
        for (auto& x : assets) a.push_back(Path(x));
        out_[name] = a;
    }
    void RecordList(const char* name, const RecordListAccess& list) override {
        json a = json::array();
        for (std::size_t i = 0; i < list.size; ++i) {
            // A record has its own JSON object, so its field names need to be unique only within
            // the record.
            json record = json::object();
            JsonWriter w(record, ids_);
            list.visit(i, w);
            a.push_back(std::move(record));
        }
        out_[name] = std::move(a);
    }

private:
    // An asset without a path cannot be named in a file, so it is written as null, like an empty
    // field.
    static json Path(const std::shared_ptr<Asset>& asset) {
        return asset && !asset->path().empty() ? json(asset->path()) : json(nullptr);
    }
    // Writes a component as its owner's id, from which Resolve finds the component again by the
    // field's type. A target outside the snapshot has no id; its name is written under external
    // for the reader's eye, and Resolve turns that form into an empty reference.
    json Ref(const std::shared_ptr<Object>& o) const {
        if (!o) return nullptr;
        const Object* key = o.get();
        if (auto* c = dynamic_cast<const Component*>(key)) key = c->gameObject();
        auto it = ids_.find(key);
        if (it != ids_.end()) return json{{"ref", it->second}};
        const auto* g = dynamic_cast<const GameObject*>(key);
        return json{{"external", g ? g->name() : std::string("?")}};
    }
    json& out_;
    const std::unordered_map<const Object*, std::int64_t>& ids_;
};

// ---- cloning: record the source's fields, then assign them in order ----

// A copy of one field's value: fields may be visited through temporaries
// (enums travel as a local int), so nothing may point into the visit.
using SlotValue =
    std::variant<bool, int, std::int64_t, float, double, std::string, Vector2, Vector3, Vector4, Quaternion,
                 Color, Rect, std::vector<int>, std::vector<float>, std::vector<double>,
                 std::vector<std::string>, std::vector<Vector2>, std::vector<Vector3>, json>;

// One recorded field. kind tells which member below is in use; the others keep their defaults.
// Referenced objects and assets are held by shared_ptr, so they stay alive until they are
// assigned.
struct Slot {
    // A Records slot holds the record count; the records' slots follow it.
    enum Kind { Value, Ref, RefList, AssetRef, AssetRefList, Records } kind;
    SlotValue value;
    std::shared_ptr<Object> ref;
    std::vector<std::shared_ptr<Object>> refs;
    std::shared_ptr<Asset> asset;
    std::vector<std::shared_ptr<Asset>> assets;
};

// Flattens a component's fields into slots, in visit order and without their names; Assigner takes
// them back by position. A list of 2 records with 3 plain fields each makes 7 slots: one for the
// count, then 3 for each record.
class Collector : public FieldVisitor {
public:
    std::vector<Slot> slots;
// The alternative is named outright, so that Take can later ask for exactly T.
#define COLLECT(T)                                                               \
    void Field(const char*, T& v) override {                                     \
        slots.push_back(Slot{Slot::Value, SlotValue(std::in_place_type<T>, v)}); \
    }
    COLLECT(bool)
    COLLECT(int)
    COLLECT(std::int64_t)
    COLLECT(float)
    COLLECT(double)
    COLLECT(std::string)
    COLLECT(Vector2)
    COLLECT(Vector3)
    COLLECT(Vector4)
    COLLECT(Quaternion)
    COLLECT(Color)
    COLLECT(Rect)
    COLLECT(std::vector<int>)
    COLLECT(std::vector<float>)
    COLLECT(std::vector<double>)
    COLLECT(std::vector<std::string>)
    COLLECT(std::vector<Vector2>)
    COLLECT(std::vector<Vector3>)
    COLLECT(json)
#undef COLLECT
    void Reference(const char*, std::weak_ptr<Object>& t, const ReferenceType&) override {
        Slot s{Slot::Ref};
        // A target that no longer exists is recorded as null, and the copy's reference becomes
        // empty.
        s.ref = t.lock();
        slots.push_back(std::move(s));
    }
    void ReferenceList(const char*, std::vector<std::weak_ptr<Object>>& ts, const ReferenceType&) override {
        Slot s{Slot::RefList};
        for (auto& t : ts) s.refs.push_back(t.lock());
        slots.push_back(std::move(s));
    }
    void AssetField(const char*, std::shared_ptr<Asset>& a, const AssetType&) override {
        Slot s{Slot::AssetRef};
        s.asset = a;
        slots.push_back(std::move(s));
    }
    void AssetList(const char*, std::vector<std::shared_ptr<Asset>>& as, const AssetType&) override {
        Slot s{Slot::AssetRefList};
        s.assets = as;
        slots.push_back(std::move(s));
    }
    void RecordList(const char*, const RecordListAccess& list) override {
        slots.push_back(Slot{Slot::Records, SlotValue(std::in_place_type<std::int64_t>,
                                                      static_cast<std::int64_t>(list.size))});
        for (std::size_t i = 0; i < list.size; ++i) list.visit(i, *this);
    }
};

// Counts the fields a visit declares, so that the slots are made in place.
class FieldCounter : public FieldVisitor {
public:
    // Ends equal to the number of slots Collector makes from the same fields, so an overload here
    // has to add 1 where Collector adds a slot. A wrong count would affect only the reserved
    // space.
    size_t count = 0;
#define COUNT(T)                           \
    void Field(const char*, T&) override { \
        ++count;                           \
    }
    COUNT(bool)
    COUNT(int)
    COUNT(std::int64_t)
    COUNT(float)
    COUNT(double)
    COUNT(std::string)
    COUNT(Vector2)
    COUNT(Vector3)
    COUNT(Vector4)
    COUNT(Quaternion)
    COUNT(Color)
    COUNT(Rect)
    COUNT(std::vector<int>)
    COUNT(std::vector<float>)
    COUNT(std::vector<double>)
    COUNT(std::vector<std::string>)
    COUNT(std::vector<Vector2>)
    COUNT(std::vector<Vector3>)
    COUNT(json)
#undef COUNT
    void Reference(const char*, std::weak_ptr<Object>&, const ReferenceType&) override {
        ++count;
    }
    void ReferenceList(const char*, std::vector<std::weak_ptr<Object>>&, const ReferenceType&) override {
        ++count;
    }
    void AssetField(const char*, std::shared_ptr<Asset>&, const AssetType&) override {
        ++count;
    }
    void AssetList(const char*, std::vector<std::shared_ptr<Asset>>&, const AssetType&) override {
        ++count;
    }
    void RecordList(const char*, const RecordListAccess& list) override {
        ++count;
        for (std::size_t i = 0; i < list.size; ++i) list.visit(i, *this);
    }
};

// The slots of one component's fields, in visit order.
std::vector<Slot> CollectSlots(const Component& c) {
    // Fields is not const because some visitors write to the fields; the two used here only look
    // at them.
    Component& source = const_cast<Component&>(c);
    FieldCounter counter;
    source.Fields(counter);
    Collector collect;
    collect.slots.reserve(counter.count);
    source.Fields(collect);
    // slots is a member rather than a local variable, so without the move it would be copied.
    return std::move(collect.slots);
}

using CloneMap = std::unordered_map<const Object*, std::shared_ptr<Object>>;

// Replays slots into another component of the same type, one slot per visited field, checking kind
// and type at each step. The first mismatch sets failed_, after which nothing more is assigned,
// because the later slots may be out of step too. Fields assigned before it keep their new values.
// The slots, the map and the type name are not copied and must outlive the assigner.
class Assigner : public FieldVisitor {
public:
    Assigner(const std::vector<Slot>& slots, const CloneMap& map, const char* type)
        : slots_(slots), map_(map), type_(type) {}
#define ASSIGN(T)                                                             \
    void Field(const char* name, T& v) override {                             \
        if (const Slot* s = Next(name, Slot::Value)) Take(name, s->value, v); \
    }
    ASSIGN(bool)
    ASSIGN(int)
    ASSIGN(std::int64_t)
    ASSIGN(float)
    ASSIGN(double)
    ASSIGN(std::string)
    ASSIGN(Vector2)
    ASSIGN(Vector3)
    ASSIGN(Vector4)
    ASSIGN(Quaternion)
    ASSIGN(Color)
    ASSIGN(Rect)
    ASSIGN(std::vector<int>)
    ASSIGN(std::vector<float>)
    ASSIGN(std::vector<double>)
    ASSIGN(std::vector<std::string>)
    ASSIGN(std::vector<Vector2>)
    ASSIGN(std::vector<Vector3>)
    ASSIGN(json)
#undef ASSIGN
    void Reference(const char* name, std::weak_ptr<Object>& t, const ReferenceType&) override {
        if (const Slot* s = Next(name, Slot::Ref)) t = Map(s->ref);
    }
    void ReferenceList(const char* name, std::vector<std::weak_ptr<Object>>& ts,
                       const ReferenceType&) override {
        if (const Slot* s = Next(name, Slot::RefList)) {
            // The new component may have put entries in its list already.
            ts.clear();
            for (auto& r : s->refs) ts.push_back(Map(r));
        }
    }
    void AssetField(const char* name, std::shared_ptr<Asset>& a, const AssetType&) override {
        if (const Slot* s = Next(name, Slot::AssetRef)) a = s->asset;
    }
    void AssetList(const char* name, std::vector<std::shared_ptr<Asset>>& as, const AssetType&) override {
        if (const Slot* s = Next(name, Slot::AssetRefList)) as = s->assets;
    }
    void RecordList(const char* name, const RecordListAccess& list) override {
        const Slot* s = Next(name, Slot::Records);
        if (!s) return;
        const auto n = static_cast<std::size_t>(std::get<std::int64_t>(s->value));
        list.resize(n);
        // Visiting a record takes its slots through the same i_, which leaves it at the field
        // after the list. Once failed_ is set, further visits would assign nothing, so the loop
        // ends.
        for (std::size_t i = 0; i < n && !failed_; ++i) list.visit(i, *this);
    }

private:
    template <class T>
    void Take(const char* name, const SlotValue& value, T& out) {
        // A slot of kind Value can still hold another type than the field, say an int where a
        // float is visited. Nothing is converted; it counts as a mismatch.
        if (const T* v = std::get_if<T>(&value)) {
            out = *v;
        } else if (!failed_) {
            Log::Errorf("clone of {}: field {} changed type; later fields keep defaults", type_, name);
            failed_ = true;
        }
    }
    // Hands out the next slot and steps past it. Null means that the slots have run out, the kind
    // differs or an earlier field failed. Only the first failure is logged, since the others
    // follow from it.
    const Slot* Next(const char* name, Slot::Kind kind) {
        if (failed_ || i_ >= slots_.size() || slots_[i_].kind != kind) {
            if (!failed_)
                Log::Errorf("clone of {}: field {} does not match its source; later fields keep defaults",
                            type_, name);
            failed_ = true;
            return nullptr;
        }
        return &slots_[i_++];
    }
    // Redirects a reference into the copied tree: a target that was cloned gives its copy, while
    // another target is kept and so is shared with the original. Two siblings that refer to each
    // other thus become copies that refer to each other.
    std::shared_ptr<Object> Map(const std::shared_ptr<Object>& o) const {
        if (!o) return nullptr;
        auto it = map_.find(o.get());
        return it != map_.end() ? it->second : o;
    }
    const std::vector<Slot>& slots_;
    const CloneMap& map_;
    const char* type_;
    size_t i_ = 0;
    bool failed_ = false;
};

// ---- loading ----

struct LoadContext {
    // The ids of one Load call or one prefab. Different contexts may use the same numbers.
    std::map<std::int64_t, GameObject*> ids;
    // Each component with the JSON it came from, for the reference pass. The pointers lead into
    // the loaded document, which must not change before that pass is over.
    std::vector<std::pair<Component*, const json*>> components;
    std::vector<json> prefabs;  // keeps prefab documents alive for pass two
};

}  // namespace

// Build-time access to objects that are not awake yet.
struct SerializerAccess {
    // Writes the flag itself instead of going through SetActive, so states can be arranged while
    // the tree is still being built.
    static void SetActiveSilently(GameObject* g, bool on) { g->activeSelf_ = on; }
    static void SetEnabledSilently(Component* c, bool on) { c->enabled_ = on; }
    static void Attach(GameObject* g, std::shared_ptr<Component> c) { g->Attach(std::move(c)); }
};

// Builds one object (and its children) inactive; the caller activates roots.
static GameObject* BuildObject(const json& j, Transform* parent, LoadContext& ctx, int depth);

// Applies only the keys that are present. On a prefab instance the entry therefore overrides what
// it names and leaves the rest of the prefab's root as built. A value rejected here is logged, and
// the remaining settings still apply.
static void ApplyObjectSettings(GameObject* g, const json& j) {
    auto str = [&](const char* key, auto setter) {
        if (auto it = j.find(key); it != j.end()) {
            if (it->is_string())
                setter(it->get<std::string>());
            else
                Log::Warningf("object \"{}\": \"{}\" must be a string", g->name(), key);
        }
    };
    str("name", [&](std::string s) { g->SetName(std::move(s)); });
    str("tag", [&](std::string s) { g->SetTag(std::move(s)); });
    if (auto it = j.find("layer"); it != j.end()) {
        int layer = 0;
        if (json_values::Read(*it, layer) && layer >= 0 && layer < 32)
            g->SetLayer(layer);
        else
            Log::Warningf("object \"{}\": layer must be an integer from 0 to 31", g->name());
    }
    Transform* t = g->transform();
    Vector3 v;
    Quaternion q;
    if (auto it = j.find("position"); it != j.end()) {
        // Read wants an exact count, so a pair fails here and is taken as x and y: [3, 4] gives
        // (3, 4, 0).
        if (json_values::Read(*it, v))
            t->SetLocalPosition(v);
        else if (Vector2 v2; json_values::Read(*it, v2))
            t->SetLocalPosition({v2.x, v2.y, 0.0f});
        else
            Log::Warningf("object \"{}\": bad position", g->name());
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        // A plain number is a turn about z in degrees: 90 means the same as [0, 0, 90].
        if (it->is_number())
            t->SetLocalRotation(QuaternionEuler(0, 0, it->get<float>()));
        else if (json_values::Read(*it, q))
            t->SetLocalRotation(q);
        else
            Log::Warningf("object \"{}\": bad rotation", g->name());
    }
    if (auto it = j.find("scale"); it != j.end()) {
        // The z missing from a pair is 1 here, since 0 would flatten the object. A plain number
        // scales all axes: 2 gives (2, 2, 2).
        if (json_values::Read(*it, v))
            t->SetLocalScale(v);
        else if (Vector2 v2; json_values::Read(*it, v2))
            t->SetLocalScale({v2.x, v2.y, 1.0f});
        else if (it->is_number())
            t->SetLocalScale(Vector3(it->get<float>()));
        else
            Log::Warningf("object \"{}\": bad scale", g->name());
    }
}

// Returns null after logging when the entry cannot be used; the caller leaves it out and goes on
// with the next. For a plain entry, values are read on the way and references are only noted in
// ctx.components. The returned object is inactive: the loop over children sets a child's flag, and
// Load activates the roots.
static GameObject* BuildObject(const json& j, Transform* parent, LoadContext& ctx, int depth) {
    if (!j.is_object()) {
        Log::Error("scene object entry is not a JSON object; skipped");
        return nullptr;
    }
    // A root has depth 0, so depth 64 is still built. Prefab steps count as well, so the limit
    // also ends a prefab that contains itself among its children.
    if (depth > 64) {
        Log::Error("scene objects nest deeper than 64 levels; skipped");
        return nullptr;
    }
    GameObject* g = nullptr;
    if (auto p = j.find("prefab"); p != j.end()) {
        if (!p->is_string()) {
            Log::Error("\"prefab\" must be a path");
            return nullptr;
        }
        json doc;
        const auto path = Paths::AssetsRoot() / (p->get<std::string>() + ".json");
        // The root of a prefab file may not itself name a prefab, though its children may.
        if (!ReadJsonFile(path, doc) || !doc.is_object() || doc.contains("prefab")) {
            Log::Errorf("prefab \"{}\" is missing or malformed", p->get<std::string>());
            return nullptr;
        }
        // Stored before the build, because inner.components will point into the document.
        ctx.prefabs.push_back(std::move(doc));
        // Ids inside a prefab are its own; build it with a context of its own.
        LoadContext inner;
        g = BuildObject(ctx.prefabs.back(), parent, inner, depth + 1);
        if (!g) return nullptr;
        // The prefab's references are resolved at once, against its own ids. An id 3 in the prefab
        // and an id 3 in the scene stay apart, and the scene can refer to the prefab only through
        // the id on its entry, which names the root.
        for (auto& c : inner.components) {
            JsonReader refs(*c.second, *c.first, &inner.ids);
            c.first->Fields(refs);
        }
        for (auto& pf : inner.prefabs) ctx.prefabs.push_back(std::move(pf));
        // Comes after the build, so the entry's settings win over those in the prefab file.
        // Components or children listed beside prefab are not read.
        ApplyObjectSettings(g, j);
    } else {
        g = GameObject::Create(j.value("name", std::string("GameObject")));
        SerializerAccess::SetActiveSilently(g, false);
        if (parent) g->transform()->SetParent(parent, false);
        ApplyObjectSettings(g, j);
        if (auto cs = j.find("components"); cs != j.end()) {
            if (!cs->is_array()) {
                Log::Errorf("object \"{}\": \"components\" must be a list", g->name());
            } else {
                for (const json& cj : *cs) {
                    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                        Log::Errorf("object \"{}\": a component entry has no \"type\"", g->name());
                        continue;
                    }
                    const std::string type = cj["type"].get<std::string>();
                    Component* c = nullptr;
                    // The object already has its transform, so this entry fills in that one
                    // instead of adding a second.
                    if (type == Transform::kTypeName) {
                        c = g->transform();
                    } else {
                        auto made = ComponentRegistry::Create(type);
                        if (!made) {
                            Log::Errorf("object \"{}\": unknown component type \"{}\"", g->name(), type);
                            continue;
                        }
                        // The flag is set before the component joins the object, and c is taken
                        // before made is moved away.
                        SerializerAccess::SetEnabledSilently(made.get(), cj.value("enabled", true));
                        c = made.get();
                        SerializerAccess::Attach(g, std::move(made));
                    }
                    JsonReader values(cj, *c, nullptr);
                    c->Fields(values);
                    ctx.components.emplace_back(c, &cj);
                }
            }
        }
        if (auto ch = j.find("children"); ch != j.end()) {
            if (!ch->is_array()) {
                Log::Errorf("object \"{}\": \"children\" must be a list", g->name());
            } else {
                for (const json& cj : *ch) {
                    GameObject* child = BuildObject(cj, g->transform(), ctx, depth + 1);
                    // The child's flag is only recorded here. The root above it is still inactive,
                    // and Load activates that after the references are resolved.
                    if (child) SerializerAccess::SetActiveSilently(child, cj.value("active", true));
                }
            }
        }
    }
    // Recorded after the children, and a repeated id goes to the object recorded last, so a parent
    // wins over its descendants.
    if (auto id = j.find("id"); id != j.end()) {
        if (id->is_number_integer())
            ctx.ids[id->get<std::int64_t>()] = g;
        else
            Log::Warningf("object \"{}\": \"id\" must be an integer", g->name());
    }
    return g;
}

// Takes a list of entries or a single one, so a Snapshot result can be passed as it is. Returns
// the roots that were built, in the order of their entries; one that failed is absent, so the
// result can be shorter than the input.
std::vector<GameObject*> ObjectSerializer::Load(const json& objects, Transform* parent) {
    std::vector<const json*> entries;
    if (objects.is_array())
        for (const json& e : objects) entries.push_back(&e);
    else
        entries.push_back(&objects);
    LoadContext ctx;
    std::vector<std::pair<GameObject*, bool>> roots;
    for (const json* e : entries) {
        // value throws on JSON that is not an object, hence the test; BuildObject then logs and
        // skips the entry.
        bool active = e->is_object() ? e->value("active", true) : true;
        if (GameObject* g = BuildObject(*e, parent, ctx, 0)) roots.emplace_back(g, active);
    }
    // Runs once all entries are built, so a reference may point forward or into another root of
    // the same call.
    for (auto& [c, j] : ctx.components) {
        JsonReader refs(*j, *c, &ctx.ids);
        c->Fields(refs);
    }
    std::vector<GameObject*> out;
    // Activation comes last, so code that it triggers finds the fields and references of the other
    // roots filled in as well.
    for (auto& [g, active] : roots) {
        if (active) g->SetActive(true);
        out.push_back(g);
    }
    return out;
}

// Writes the object and its descendants in the shape Load reads. Ids are numbered anew for each
// snapshot and are unrelated to GetInstanceID. A prefab instance is written out in full, without
// the path it came from.
json ObjectSerializer::Snapshot(const GameObject& root) {
    std::unordered_map<const Object*, std::int64_t> ids;
    std::vector<const GameObject*> order{&root};
    // Numbers the whole tree first, level by level, so that a reference can name an object written
    // later. A root with two children gets 1, they get 2 and 3, and a grandchild gets 4. The loop
    // goes by index because order grows while it runs.
    for (size_t i = 0; i < order.size(); ++i) {
        ids[order[i]] = static_cast<std::int64_t>(i + 1);
        for (Transform* c : order[i]->transform()->children()) order.push_back(c->gameObject());
    }
    std::function<json(const GameObject&)> write = [&](const GameObject& g) {
        json j;
        j["id"] = ids[&g];
        j["name"] = g.name();
        j["tag"] = g.tag();
        j["layer"] = g.layer();
        j["active"] = g.activeSelf();
        const Transform* t = g.transform();
        j["position"] = json_values::Write(t->localPosition());
        j["rotation"] = json_values::Write(t->localRotation());
        j["scale"] = json_values::Write(t->localScale());
        json comps = json::array();
        for (auto& c : g.components()) {
            // The transform is already covered by position, rotation and scale, and a component
            // marked for removal is on its way out.
            if (c.get() == t || c->IsDestroying()) continue;
            json cj;
            cj["type"] = c->TypeName();
            cj["enabled"] = c->enabled();
            JsonWriter w(cj, ids);
            c->Fields(w);
            comps.push_back(std::move(cj));
        }
        j["components"] = std::move(comps);
        json children = json::array();
        for (Transform* c : t->children()) children.push_back(write(*c->gameObject()));
        j["children"] = std::move(children);
        return j;
    };
    return write(root);
}

// Works in stages whose order matters: build the objects and components, fill the fields, set
// parent and place, call OnCloned, activate. Without a position or rotation the original's local
// value stays. The copy ends up active only if the original's own flag is set, whatever the state
// of the original's parents.
GameObject* ObjectSerializer::Clone(const GameObject& original, Transform* parent, const Vector3* position,
                                    const Quaternion* rotation) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<GameObject*(const GameObject&, Transform*, bool)> build = [&](const GameObject& src,
                                                                                Transform* p, bool isRoot) {
        GameObject* g = GameObject::Create(src.name());
        // Children get their flag at once, because the root above them stays inactive until the
        // end.
        SerializerAccess::SetActiveSilently(g, isRoot ? false : src.activeSelf());
        g->SetTag(src.tag());
        g->SetLayer(src.layer());
        Transform* t = g->transform();
        if (p) t->SetParent(p, false);
        t->SetLocalPosition(src.transform()->localPosition());
        t->SetLocalRotation(src.transform()->localRotation());
        t->SetLocalScale(src.transform()->localScale());
        map[&src] = g->shared_from_this();
        map[src.transform()] = t->shared_from_this();
        for (auto& c : src.components()) {
            if (c.get() == src.transform() || c->IsDestroying()) continue;
            auto made = ComponentRegistry::Create(c->TypeName());
            // The component is left out and the rest is still copied. It gets no entry in map, so
            // references to it from the copy keep pointing at the original.
            if (!made) {
                Log::Errorf("cannot clone component {} of \"{}\": its type is not registered", c->TypeName(),
                            src.name());
                continue;
            }
            SerializerAccess::SetEnabledSilently(made.get(), c->enabled());
            Component* raw = made.get();
            SerializerAccess::Attach(g, std::move(made));
            map[c.get()] = raw->shared_from_this();
            pairs.emplace_back(c.get(), raw);
        }
        // A child marked for removal is skipped together with its descendants.
        for (Transform* child : src.transform()->children())
            if (!child->gameObject()->IsDestroying()) build(*child->gameObject(), t, false);
        return g;
    };
    GameObject* root = build(original, nullptr, true);
    // Waits until build has finished, because a reference may point anywhere in the tree and map
    // has to know the target by then.
    for (auto& [src, dst] : pairs) {
        const std::vector<Slot> slots = CollectSlots(*src);
        Assigner assign(slots, map, src->TypeName());
        dst->Fields(assign);
    }
    if (parent) root->transform()->SetParent(parent, false);
    // Applied after the parent is set, so that the change of parent cannot disturb the requested
    // place.
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    // By now the copies have their fields and place, so a component can look at the others here.
    // The root is still inactive.
    for (auto& [src, dst] : pairs) dst->OnCloned(*src);
    if (original.activeSelf()) root->SetActive(true);
    return root;
}

// Copies the fields of one component into an existing one. The empty map redirects nothing, so
// references keep their targets, even those inside the source's own object.
void ObjectSerializer::CopyFields(const Component& from, Component& to) {
    // Compared as text, since comparing the names as pointers would compare addresses.
    if (std::string_view(from.TypeName()) != to.TypeName()) {
        Log::Errorf("cannot copy the fields of {} into {}", from.TypeName(), to.TypeName());
        return;
    }
    const std::vector<Slot> slots = CollectSlots(from);
    const CloneMap none;
    Assigner assign(slots, none, from.TypeName());
    to.Fields(assign);
}

}  // namespace engine
