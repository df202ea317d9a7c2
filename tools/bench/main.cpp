#include <cstdlib>

#include "bench/BudgetTable.h"
#include "engine/object/Log.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    qa::Log::SetPrintedLevel(qa::Log::Level::Warning);

    qa::BudgetTable table;
    if (benchmark::GetBenchmarkFilter().empty()) {
        // Play goes first, before another benchmark has loaded the GL driver; Memory before Steps, which crowds.
        benchmark::RunSpecifiedBenchmarks(&table, "^(Memory|Steps)");
        benchmark::RunSpecifiedBenchmarks(&table, "-^(Memory|Steps)");
    } else {
        benchmark::RunSpecifiedBenchmarks(&table);
    }
    benchmark::Shutdown();
    return table.Print() ? EXIT_SUCCESS : EXIT_FAILURE;
}
