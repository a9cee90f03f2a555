// The building windows that are not built yet. Whoever builds one deletes its line.
#include "City/CityWindowTokenVender.h"
#include "unbuilt/Unbuilt.h"

#define UNBUILT_CITY_WINDOW(Window)                                                            \
  Window::Window(const CityWindowPlace& place) : CityWindow(place) { ReportUnbuilt(#Window); } \
  int Window::ProcLogic() { return 1; }

UNBUILT_CITY_WINDOW(CityWindowTokenVender)
