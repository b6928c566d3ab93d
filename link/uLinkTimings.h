#pragma once
// The pauses of the logger conversation: how long the program gives the logger (and the user) to act before
// it looks again. The defaults are what real loggers need; a simulated logger acts as soon as it has the frame,
// and its tests set shorter ones (TCommandLayer::SetTimings).

/// The link's pauses, in milliseconds.
struct TLinkTimings {
    /// After a serial-output frame: the stream's bytes already on their way arrive (and are thrown away)...
    int StreamTailMs = 50;
    /// ...and then the logger has acted on the frame before the input is judged.
    int StreamActMs = 300;
    /// A logger switching its stream on may take this long more to send its first packet.
    int StreamRestartMs = 1000;
    /// Between looks for the stream of a slowly restarting unit (family 1) coming back.
    int SlowRestartLookMs = 300;
    /// The user's time to take out or put in the card.
    int CardSwapMs = 1500;
    /// The logger sets its clock.
    int ClockSetMs = 500;
    /// A port opened or closed for the cold start settles.
    int PortSettleMs = 500;
    /// A receiver's answer passed on by the logger has no length of its own: it is whole once the line has been
    /// quiet this long after its last byte (the logger hands it on in one piece; a radio link may pause within it).
    int AnswerQuietMs = 100;
    /// The receiver's rest before its NMEA output is switched.
    int NmeaPauseMs = 100;
    /// A logger that has not answered after this long is shown as slow (a prompt one answers within a few
    /// milliseconds).
    int SlowAnswerMs = 250;
};
