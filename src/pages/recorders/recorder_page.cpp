#include "pages/recorders/recorder_page.h"

namespace corvane {

void addRecorderPage(Clip& /*root*/, SharedState& /*state*/, const Entry& /*entry*/, Block /*block*/) {}

} // namespace corvane
