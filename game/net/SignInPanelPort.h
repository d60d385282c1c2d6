// What the sign-in claim reply asks of the open sign-in calendar (Global's `signLayer`). The
// calendar implements it.
#pragma once

class SignInPanelPort {
public:
    virtual ~SignInPanelPort() = default;

    // Today's reward was claimed: the calendar shows the award and grants it.
    virtual void signInOk() = 0;
};
