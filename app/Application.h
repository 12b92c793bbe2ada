#pragma once
// Start-up shared by the program and its tests: application-wide settings that must be in place
// before the first window is made.

namespace oq {
void SetUpApplication();
}
