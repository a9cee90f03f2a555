// The laboratory's extractor,
// which distils elixirs over time.
#pragma once

#include "City/CityWindow.h"

class CityWindowElixirExtractor : public CityWindow {
 public:
  explicit CityWindowElixirExtractor(const CityWindowPlace& place);

  int ProcLogic() override;
};
