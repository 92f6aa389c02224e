#include "BassEnhancerEngine.h"

BassEnhancerEngine::BassEnhancerEngine() { reset(); }
void BassEnhancerEngine::reset() {}
