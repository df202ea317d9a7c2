/*
 * Runs the tests with a log listener alive throughout, which turns an error line that reaches it
 * into a test failure.
 */
#include <gmock/gmock.h>

#include "engine/object/Log.h"

namespace {

class FailOnLoggedError : public qa::Log::Listener {
    bool OnLine(qa::Log::Level level, std::string_view text) override {
        if (level == qa::Log::Level::Error) {
            ADD_FAILURE() << "Logged error: " << text;
        }
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const FailOnLoggedError listener;
    return RUN_ALL_TESTS();
}
