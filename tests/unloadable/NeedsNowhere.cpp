// Stands in for a library that the game loads when it first needs it. It needs one that cannot be
// found, so loading it fails as it would where a dependency is not installed.
int SarvothNowhere();

int SarvothNeedsNowhere() { return SarvothNowhere(); }
