#pragma once

#include "engine/object/Handle.h"

namespace qa {

struct CollectionItemConfig;

/// A departed celebrity whom the player has won for the cemetery of one location.
class CollectionItem final : public Object {
public:
    explicit CollectionItem(const CollectionItemConfig& config) : _config(&config) {}

    const CollectionItemConfig& Config() const { return *_config; }

private:
    const CollectionItemConfig* _config;
};

} // namespace qa
