#pragma once

class BassEnhancerEngine
{
public:
    BassEnhancerEngine();
    void reset();
};
