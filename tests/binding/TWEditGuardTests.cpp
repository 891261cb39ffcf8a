/*
 * Checks the guard that turns the starts, writes and ends of several boundaries into paired start
 * and end calls to a host. Most cases are short scripts replayed by one function, which returns
 * the host calls as text to compare. An edit opens with the first boundary to open and closes with
 * the last, and destroying the guard closes what is still open. Two further tests look at the
 * guard's state during a host call and at closing everything at once.
 */
#include "binding/TWEditGuard.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

using ZRTonewrightUI::TWEditGuard;

// Runs a script of guard operations ("b0" begin, "e0" end, "w0" write, "a0" adopt, the digits
// naming the boundary; "x" destroys the guard) and returns the host calls it caused.
std::string run(const std::string& script) {
    std::string calls;
    auto record = [&calls](const char* call) { calls += calls.empty() ? call : std::string(" ") + call; };
    // Held in an optional so that a script can destroy the guard at a chosen moment. It is
    // declared after the string its callbacks write to, so the string outlives it.
    std::optional<TWEditGuard> guard(std::in_place, [&] { record("start"); }, [&] { record("end"); });
    std::istringstream operations(script);
    std::string operation;
    while (operations >> operation) {
        if (operation == "x") {
            // Nothing may follow this step in a script, as the guard is gone. A script that leaves
            // an edit open needs it, because an end sent while the function returns may come too
            // late for the returned text.
            guard.reset();
            continue;
        }
        const auto boundary = static_cast<TWEditGuard::Boundary>(std::stoi(operation.substr(1)));
        switch (operation[0]) {
        case 'b': guard->begin(boundary); break;
        case 'e': guard->end(boundary); break;
        case 'w': guard->willWrite(boundary); break;
        case 'a': guard->adopt(boundary); break;
        default: ADD_FAILURE() << "unknown operation " << operation;
        }
    }
    return calls;
}

struct GuardCase {
    const char* name;
    const char* script;
    const char* calls;
};

class EditGuardScripts : public ::testing::TestWithParam<GuardCase> {};

TEST_P(EditGuardScripts, SendBalancedHostEdits) { EXPECT_EQ(run(GetParam().script), GetParam().calls); }

// Adopting sends nothing by itself: in "a0 w0 w0 e0 w0" the first write sends the start, e0 the
// end, and the last write finds the boundary closed. Ending before any write drops the adoption,
// so "a0 e0 w0" is silent. In "b0 a1 w1 e0 e1" the write opens boundary 1 inside the running edit,
// e0 leaves it open, and e1 sends the one end. A plain write without begin or adopt opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditGuardScripts,
    ::testing::Values(GuardCase{"OneDrag", "b0 w0 w0 e0", "start end"},
                      GuardCase{"RepeatedStartIsDropped", "b0 b0 w0 e0", "start end"},
                      GuardCase{"EndWithoutStartIsDropped", "e0 b0 e0 e0", "start end"},
                      GuardCase{"ReleasedMidEditEndsOnce", "b0 w0 x", "start end"},
                      GuardCase{"ReleasedClosedSendsNothing", "b0 e0 x", "start end"},
                      GuardCase{"AWriteOutsideADragStaysAlone", "w0 w0 x", ""},
                      GuardCase{"AnAdoptedDragOpensOnItsFirstWrite", "a0 w0 w0 e0 w0", "start end"},
                      GuardCase{"AnAdoptedDragEndedBeforeWritingSendsNothing", "a0 e0 w0", ""},
                      GuardCase{"AnAdoptedDragReleasedMidEditEndsOnce", "a0 w0 x", "start end"},
                      GuardCase{"AdoptingAnOpenBoundaryChangesNothing", "b0 a0 e0 w0", "start end"},
                      GuardCase{"AnAdoptedDragThatStartsAgainIsOneEdit", "a0 b0 w0 e0 w0", "start end"},
                      GuardCase{"TwoBoundariesShareOneEdit", "b0 b1 w0 w1 e0 w1 e1", "start end"},
                      GuardCase{"OverlappingBoundariesInAnyOrder", "b1 b0 e1 b1 e0 e1", "start end"},
                      GuardCase{"EndOfTheOtherBoundaryKeepsTheEditOpen", "b0 e1 w0 e0", "start end"},
                      GuardCase{"AdoptedAndStartedBoundariesShareOneEdit", "b0 a1 w1 e0 e1", "start end"},
                      GuardCase{"ConsecutiveEdits", "b0 e0 b1 e1 a0 w0 e0", "start end start end start end"},
                      GuardCase{"BoundaryBeyondTheCountNeverOpens", "b40 a40 w40 e40", ""},
                      GuardCase{"NothingSentForNothing", "x", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWEditGuard, TheStateIsSetBeforeTheHostIsCalled) {
    // A host call that reaches back into the binding finds the edit as it will be.
    std::vector<bool> seen;
    std::unique_ptr<TWEditGuard> guard;
    // The callbacks refer to the pointer itself, which is filled by the time begin runs them; they
    // must not be called while the guard is being constructed.
    guard = std::make_unique<TWEditGuard>([&] { seen.push_back(guard->isEditing()); },
                                          [&] { seen.push_back(guard->isEditing()); });
    guard->begin(3);
    EXPECT_TRUE(guard->isOpen(3));
    EXPECT_FALSE(guard->isOpen(2));
    guard->end(3);
    // The start call already sees an open edit and the end call already sees a closed one.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Two open boundaries share one edit, so closing both sends a single end. The later end of
// boundary 1 finds it closed and is dropped.
TEST(TWEditGuard, EndAllClosesEveryBoundaryWithOneEnd) {
    int ends = 0;
    TWEditGuard guard([] {}, [&ends] { ++ends; });
    guard.begin(0);
    guard.begin(1);
    guard.endAll();
    guard.end(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(guard.isEditing());
}

} // namespace
