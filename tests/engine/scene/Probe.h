/*
 * A component that records its own lifecycle, with fields of several kinds for templates to fill
 * and links to follow. Its hooks append a word each to one string, so a test can compare the whole
 * order of calls at once.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/scene/Fields.h"

namespace qa {

/// A component with a field of each sort that notes the calls it gets.
class Probe : public Component {
public:
    struct Shelf {
        void Describe(Fields& fields) {
            fields.Required("count", count);
            fields("node", node);
        }

        int count = 0;
        Link<Node> node;
    };

    void Describe(Fields& fields) override {
        fields("size", size);
        fields("color", color);
        fields("words", words);
        fields("other", other);
        fields("shelf", shelves);
    }

    float size = 1;
    Color color;
    std::vector<std::string> words;
    Link<Probe> other;
    std::vector<Shelf> shelves;

    std::string calls;
    Event<> Disabled;
    Event<> Destroyed;

private:
    void Awake() override { calls += "awake "; }
    void OnEnable() override { calls += "on "; }

    // The word is noted before the event is raised, so a handler that destroys this node still
    // leaves "off" ahead of "destroy".
    void OnDisable() override {
        calls += "off ";
        Disabled();
    }

    void OnDestroy() override {
        calls += "destroy ";
        Destroyed();
    }
};

class SpecialProbe : public Probe {};

} // namespace qa
