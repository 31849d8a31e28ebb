#pragma once

#include <future>

// Connects the application to the session bus on a thread of its own. The accessibility bridge
// that the first label of a window starts needs that connection, which takes milliseconds to
// make, and longer to fail where there is no bus; made ahead, it is ready when the bridge asks.
// The task is waited for when the returned value is destroyed.
std::future<void> ConnecterBusSessionEnFond();
