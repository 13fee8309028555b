// The load steps of the windows run their statements each on its own: a
// statement that fails is skipped and the next one runs, without any
// report. A statement that can fail says whether it went through by what it
// gives (true, or an optional with a value) and has changed nothing when it
// did not; one that cannot fail gives nothing and is not run through here.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace vantrel {

// A statement that can fail: it gives whether it went through.
template<typename Statement>
concept CanFail = std::invocable<Statement&> && requires(Statement& statement) {
    { static_cast<bool>(statement()) };
};

// Runs the statements in their order, each whatever the ones before it
// gave; what a failed one would have done is left undone.
template<CanFail... Statements>
void EachOnItsOwn(Statements&&... statements) noexcept((std::is_nothrow_invocable_v<Statements&> && ...))
{
    (static_cast<void>(static_cast<bool>(statements())), ...);
}

}
