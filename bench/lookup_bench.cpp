// Name lookup speed, and a full pass over every item on the reference host.
//
// BM_Lookup routes every registered name through the component's lookups; BM_LinearChain finds the same
// names by comparing with every name of the kind in registration order, as the routing was first
// written. Both report allocations per name (counted by the replaced operator new below); the lookup
// must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "frame/entry_classes.hpp"
#include "frame/item_names.hpp"
#include "frame/name_table.hpp"
#include "refhost/reference_host.hpp"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacement of the global allocation functions; GCC cannot see that new and delete below
// pair malloc with free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tarvelo::frame {
namespace {

struct Query {
  std::string name;
  int kind;
};

std::vector<Query> AllNames() {
  std::vector<Query> queries;
  auto add = [&](const auto& table, int kind) {
    for (const ItemName& item : table) queries.push_back({std::string(item.name), kind});
  };
  add(kVariableNames, 0);
  add(kCommandNames, 1);
  add(kMenuNames, 2);
  add(kMethodNames, 4);
  add(kRelationNames, 5);
  add(kCollectionNames, 9);
  add(kArrayNames, 8);
  return queries;
}

int HashFind(const Query& q) {
  switch (q.kind) {
    case 0: return kVariableTable.Find(q.name);
    case 1: return kCommandTable.Find(q.name);
    case 2: return kMenuTable.Find(q.name);
    case 4: return kMethodTable.Find(q.name);
    case 5: return kRelationTable.Find(q.name);
    case 9: return kCollectionTable.Find(q.name);
    default: return kArrayTable.Find(q.name);
  }
}

template <std::size_t N>
int Chain(const std::array<ItemName, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i].name) return static_cast<int>(i);
  }
  return -1;
}

int LinearFind(const Query& q) {
  switch (q.kind) {
    case 0: return Chain(kVariableNames, q.name);
    case 1: return Chain(kCommandNames, q.name);
    case 2: return Chain(kMenuNames, q.name);
    case 4: return Chain(kMethodNames, q.name);
    case 5: return Chain(kRelationNames, q.name);
    case 9: return Chain(kCollectionNames, q.name);
    default: return Chain(kArrayNames, q.name);
  }
}

template <int (*Find)(const Query&)>
void RunLookups(benchmark::State& state) {
  const std::vector<Query> queries = AllNames();
  long allocations = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    for (const Query& q : queries) benchmark::DoNotOptimize(Find(q));
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(queries.size()));
  state.counters["allocs_per_name"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * static_cast<long>(queries.size()));
}

void BM_Lookup(benchmark::State& state) { RunLookups<HashFind>(state); }
void BM_LinearChain(benchmark::State& state) { RunLookups<LinearFind>(state); }
BENCHMARK(BM_Lookup);
BENCHMARK(BM_LinearChain);

// All Init members, then every aspect of every item once, as a host does when it opens the device.
void BM_FullPass(benchmark::State& state) {
  const std::vector<Query> queries = AllNames();
  for (auto _ : state) {
    refhost::ReferenceHost host(platform::MakeRef<DDDataModel>());
    host.InitAll();
    for (const Query& q : queries) {
      switch (q.kind) {
        case 0:
          host.ComputeVarAttrs(q.name);
          benchmark::DoNotOptimize(host.ComputeVarValidity(q.name));
          break;
        case 1: host.ComputeCmdAttrs(q.name); break;
        case 2: host.ComputeMenuAttrs(q.name); break;
        case 4:
          host.ComputeMethodAttrs(q.name);
          benchmark::DoNotOptimize(host.ComputeMethodValidity(q.name));
          host.ExecuteMethod(q.name);
          break;
        case 5: host.ComputeRefreshSpecifier(q.name); break;
        case 9: host.ComputeCollectionAttrs(q.name); break;
        default: host.ComputeArrayAttrs(q.name); break;
      }
    }
  }
}
BENCHMARK(BM_FullPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::frame

BENCHMARK_MAIN();
