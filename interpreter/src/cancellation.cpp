#include "cancellation.h"

namespace nyplot {
namespace {

std::atomic<uint64_t> cancelGeneration{0};
std::atomic<int> activeRuns{0};

}  // namespace

Cancellation Cancellation::current() { return Cancellation(cancelGeneration.load(std::memory_order_acquire)); }

void Cancellation::request_all() { cancelGeneration.fetch_add(1, std::memory_order_acq_rel); }

bool Cancellation::requested() const { return cancelGeneration.load(std::memory_order_relaxed) != generation_; }

int runs_under_way() { return activeRuns.load(std::memory_order_acquire); }

RunUnderWay::RunUnderWay() { activeRuns.fetch_add(1, std::memory_order_acq_rel); }
RunUnderWay::~RunUnderWay() { activeRuns.fetch_sub(1, std::memory_order_acq_rel); }

}  // namespace nyplot
