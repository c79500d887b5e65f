/*
 * Logs an analytics event, then hands the same id and label to BWAnalyst.
 */
#include "career/data/career_analytics.h"

#include "platform/core/debug.h"
#include "publisher/bw_analyst.h"

void CareerAnalyticsEvent(const std::string& eventId, const std::string& label) {
    Platform::Debug::Log("Analytics " + eventId + " " + label);
    BWAnalyst::Event(eventId, label);
}
