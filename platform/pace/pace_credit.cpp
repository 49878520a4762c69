// Hands the pace credit that drawing uses up back to the backend.
#include "platform/backend.h"
#include "platform/pace/pace_credit.h"

namespace platform {

int64_t pace_credit = 0;

namespace {
int64_t credit_given = 0;
}

void pace_settle() {
    const int64_t drawn = credit_given - pace_credit;
    pace_credit = credit_given = backend().settle(drawn);
}

}  // namespace platform
