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
        // Play goes first, Memory before anything has loaded the GL driver, and Steps last, as it crowds the location.
        benchmark::RunSpecifiedBenchmarks(&table, "^(Memory|Location|Steps)");
        benchmark::RunSpecifiedBenchmarks(&table, "-^(Memory|Location|Steps)");
    } else {
        benchmark::RunSpecifiedBenchmarks(&table);
    }
    benchmark::Shutdown();
    return table.Print() ? EXIT_SUCCESS : EXIT_FAILURE;
}
