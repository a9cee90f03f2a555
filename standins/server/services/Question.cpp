// The survey of the test period. Its answers are accepted and not kept.

#include "messages/QuestionMessages.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

void Answer(Account& /*account*/, const MsgQuestionCbtRequest& /*request*/) {}

const Service kQuestion{Answer};

}  // namespace
}  // namespace standins
