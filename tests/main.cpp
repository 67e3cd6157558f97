/*
 * Runs the tests with one headless Qt application around them.
 */
#include "harness/headless.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const corvane::HeadlessApplication application;
    return RUN_ALL_TESTS();
}
