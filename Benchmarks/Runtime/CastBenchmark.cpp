// The down-cast of every hot path: a hit five levels down and a miss, with 1,000 other classes registered.
#include "ZyRxRegistration.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Each of the five levels derives from the one before it, which gives the hit its depth.
// BenchOther derives straight from ZyRxObject, outside that chain, so it serves the miss.
class BenchLevel1 : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(BenchLevel1);
};
class BenchLevel2 : public BenchLevel1 {
public:
    ZYRX_DECLARE_MEMBERS(BenchLevel2);
};
class BenchLevel3 : public BenchLevel2 {
public:
    ZYRX_DECLARE_MEMBERS(BenchLevel3);
};
class BenchLevel4 : public BenchLevel3 {
public:
    ZYRX_DECLARE_MEMBERS(BenchLevel4);
};
class BenchLevel5 : public BenchLevel4 {
public:
    ZYRX_DECLARE_MEMBERS(BenchLevel5);
};
class BenchOther : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(BenchOther);
};

ZYRX_DEFINE_MEMBERS(BenchLevel1, ZyRxObject, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(BenchLevel2, BenchLevel1, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(BenchLevel3, BenchLevel2, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(BenchLevel4, BenchLevel3, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(BenchLevel5, BenchLevel4, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(BenchOther, ZyRxObject, ZyRxClassSpec::shortForm());

constexpr int kOtherClasses = 1000;

void registerOtherClasses()
{
    // The static initialiser runs once per process, so both benchmarks, and repeated runs of each,
    // share one set of fillers and no filler name is registered twice.
    static const bool registered = [] {
        for (int i = 0; i < kOtherClasses; ++i)
            (void)newZyRxClass(L"BenchFiller" + std::to_wstring(i), L"BenchLevel1");
        return true;
    }();
    (void)registered;
}

void RuntimeCastHit(benchmark::State& state)
{
    registerOtherClasses();
    BenchLevel5 object;
    ZyRxObject* base = &object;
    for (auto _ : state) {
        // Makes the compiler treat the pointer as possibly changed, so it cannot work out the cast
        // once from the known type of the local object.
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(BenchLevel1::cast(base));
    }
}
BENCHMARK(RuntimeCastHit)->Name("Runtime/Cast/Hit");

void RuntimeCastMiss(benchmark::State& state)
{
    registerOtherClasses();
    BenchOther object;
    ZyRxObject* base = &object;
    for (auto _ : state) {
        benchmark::DoNotOptimize(base);
        // BenchOther and BenchLevel3 have only ZyRxObject in common, so no class on the object's
        // parent chain matches.
        benchmark::DoNotOptimize(BenchLevel3::cast(base));
    }
}
BENCHMARK(RuntimeCastMiss)->Name("Runtime/Cast/Miss");

} // namespace
