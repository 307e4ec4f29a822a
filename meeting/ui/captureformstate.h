#pragma once

namespace dovrin::meeting {

/// What the capture page holds of its own beside the session: the timing panel as the official left it.
struct CaptureFormState {
    bool timingPanelOpen = false; ///< a click on an entry row then puts the picked time on it
    int timingFileRow = 0; ///< the time picked in the timing file, from 1; 0 for none
};

} // namespace dovrin::meeting
