// The screens behind the main menu bar and the sub menu. Whoever builds one removes its lines.

#include "legion/LegionView.h"
#include "unbuilt/Unbuilt.h"

// The constructor, which takes a parent and then the given types, and a ProcLogic that is done.
#define UNBUILT_WINDOW(Class, ...)                                    \
  Class::Class(engine::Node*, __VA_ARGS__) { ReportUnbuilt(#Class); } \
  int Class::ProcLogic() { return 1; }

UNBUILT_WINDOW(LegionView, int, int)
