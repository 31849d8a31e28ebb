#pragma once

#include <future>

// Connects the application to the session bus on a thread of its own. The accessibility bridge
// that the first label of a window starts needs that connection, which takes milliseconds to
// make; made ahead, it is ready when the bridge asks. Only where the bus's address is given. The
// task is waited for when the returned value is destroyed.
std::future<void> ConnecterBusSessionEnFond();
