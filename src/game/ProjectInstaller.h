#pragma once

namespace qa {

class Container;
struct GameOptions;

/// Reads and binds what is authored outside the scene: settings, balance, texts, resources and templates.
class ProjectInstaller {
public:
    /// Throws for broken content and for a setting that does not exist.
    static void InstallBindings(Container& services, const GameOptions& options);
};

} // namespace qa
