#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/content/ContentError.h"
#include "engine/object/Handle.h"
#include "engine/scene/Routine.h"

namespace qa {

class Fields;
class Node;

/// A piece of data or behaviour on a node. A class that content names, or that is copied, puts `QA_COMPONENT(Class);`
/// into its source file.
class Component : public Object {
public:
    /// Declares the authored fields. An override calls its base's first.
    virtual void Describe(Fields& /*fields*/) {}
    /// Throws `ContentError` at `Source()` for a mistake that no single field shows. Runs when the whole template
    /// has been loaded, before `Awake`.
    virtual void Validate() const {}

    Node& GetNode() const { return *_node; }
    /// Where it was authored; empty for a component added by code.
    SourceLocation Source() const { return _source; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active along with all its parents.
    bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait, and on from there as frames pass. It stops for good when the component
    /// stops being active and enabled; on one that is not, it never starts.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);

protected:
    /// The calls that the scene makes on a component that asks for them, while it is active and enabled.
    enum class Phase : std::uint8_t { Update, BeforeDraw };

    /// Once, when the tree it came in has joined the scene, active or not; its links are set by then. A pooled object
    /// does not subscribe here, since its delegates end each time it goes to the pool.
    virtual void Awake() {}
    /// It has become, or stopped being, active and enabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// After the last `OnDisable`, while handles to it still hold. Not called when the whole game shuts down.
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    /// A child of its node came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// Each step, after the game's own tick.
    virtual void Update() {}
    /// Before a frame is drawn, so never in a game without a display. For looks only: nothing in play may depend on it.
    virtual void BeforeDraw() {}
    void SetCalledIn(Phase phase, bool called);

private:
    friend class Node;
    friend class Scene;
    friend class Templates;

    void Wake();
    /// Calls `OnEnable` or `OnDisable` if the state has changed since the last of them.
    void SyncEnabled();
    bool WantsCall(Phase phase) const { return _running && (_wantedPhases & PhaseBit(phase)) != 0; }
    static std::uint8_t PhaseBit(Phase phase) { return 1U << static_cast<unsigned>(phase); }

    Node* _node = nullptr;
    SourceLocation _source;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _hasRoutines = false;
    std::uint8_t _wantedPhases = 0;
    std::uint8_t _listedPhases = 0;
};

/// Makes components by the name that content gives them.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, const std::type_info& type, Factory factory);
    /// Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    /// A new component of the same class. Throws when that class is not registered.
    static std::unique_ptr<Component> CreateLike(const Component& original);
};

} // namespace qa

#define QA_COMPONENT(Class)                                                                \
    [[maybe_unused]] static const bool Class##Registered = ::qa::ComponentTypes::Register( \
        #Class, typeid(Class), []() -> std::unique_ptr<::qa::Component> { return std::make_unique<Class>(); })
