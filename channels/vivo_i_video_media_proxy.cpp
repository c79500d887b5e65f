/*
 * Names the video callbacks it accepts and ties no game step to them.
 */
#include "channels/vivo_i_video_media_proxy.h"

Vivo_I_VideoMediaProxy::Vivo_I_VideoMediaProxy()
    : Channels::ChannelListenerProxy(Interface,
                                     {"onVideoStart", "onVideoPause", "onVideoPlay", "onVideoError", "onVideoCompletion"}) {}
