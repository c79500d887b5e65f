#pragma once
// BWChannelManager: the static channel facade. Login, the real-name form,
// the forum page and the exit dialog go to the channel adapter that
// registered itself (ChannelAdapter::Current); without one every call does
// nothing.
class BWChannelManager {
public:
    // Set once the real-name form was offered in this run (a new engine run
    // starts without it).
    static inline bool haveCertification = false;

    static void Login();
    static void Certification();
    // The real-name form, once per run: the first menu canvas that starts
    // offers it, later ones do not.
    static void CertificationOneTime();
    static void Jump();
    // Nothing: the privacy page is reached through the privacy popup.
    static void Privacy() {}
    // The channel's exit dialog; confirming it quits the app.
    static void Exit();
};
