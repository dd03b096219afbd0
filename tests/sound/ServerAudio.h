#pragma once

namespace gridolo::test {

// Whether the sound server named by the environment answers a client.
bool serverAudioRisponde();

} // namespace gridolo::test
