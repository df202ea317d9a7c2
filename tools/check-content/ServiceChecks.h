#pragma once

namespace qa {

class Mistakes;

/// The texts, pictures and scene parts that the banner, the reminders and the privacy notice rely on.
void CheckServices(Mistakes& mistakes);

} // namespace qa
