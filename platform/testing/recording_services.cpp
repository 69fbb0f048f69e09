#include "platform/testing/recording_services.h"
