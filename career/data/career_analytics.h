#pragma once
// The career data's analytics events: the line "Analytics {id} {label}" is
// written in every case (the events sent stay in the debug log), then the
// event goes to the publisher.
#include <string>

void CareerAnalyticsEvent(const std::string& eventId, const std::string& label);
