// A library that is built but never installed where a process looks: whatever needs it cannot load.
int SarvothNowhere() { return 0; }
