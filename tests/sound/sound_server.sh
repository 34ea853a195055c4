# A sound server of the test's own, started headless with a null sink in a
# private folder: its own runtime folder and socket, its own home, nothing of
# a desktop's server touched. Programs reach it through ALSA's pulse plugin:
# the functions export a private ALSA configuration whose default device is
# the server, and the server's address.
#   start_sound_server WORK   -- the server, $sound_server_pid; exports
#                                PULSE_SERVER, ALSA_CONFIG_PATH and the rest
#   stop_sound_server         -- ends it and waits for it
#   sound_sink                -- the null sink's name; its monitor records it
# PulseAudio is used where it is installed, else PipeWire with its
# PulseAudio server and its session manager. The caller sets
# `set -euo pipefail` and sources this.

sound_server_pid=""
sound_session_pids=()
sound_sink=keno_null
sound_server_log=""

# The ALSA configuration of the system, then a default device that is the
# server; and a client that never starts a server of its own.
write_client_config() {  # work
  local work=$1
  cat >"$work/asound.conf" <<CONF
</usr/share/alsa/alsa.conf>
pcm.!default { type pulse }
ctl.!default { type pulse }
CONF
  echo "autospawn = no" >"$work/client.conf"
  export ALSA_CONFIG_PATH="$work/asound.conf"
  export PULSE_CLIENTCONFIG="$work/client.conf"
  export PULSE_COOKIE="$work/cookie"
}

# Runs a server program in the private folders, away from any X display or
# session bus of the caller.
run_private() {  # work command...
  local work=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u PULSE_SERVER \
    HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_STATE_HOME="$work/home/.local/state" PULSE_RUNTIME_PATH="$work/runtime/pulse" \
    PIPEWIRE_RUNTIME_DIR="$work/runtime" "$@" >>"$sound_server_log" 2>&1 &
}

start_pulseaudio() {  # work
  local work=$1
  cat >"$work/server.pa" <<PA
load-module module-null-sink sink_name=$sound_sink
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/native
set-default-sink $sound_sink
PA
  # Root is warned about, not refused, without --system.
  run_private "$work" pulseaudio -n -F "$work/server.pa" --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --system=no --disallow-exit
  sound_server_pid=$!
  export PULSE_SERVER="unix:$work/runtime/native"
}

# PipeWire needs its session manager to connect a stream to the sink.
start_pipewire() {  # work
  local work=$1
  run_private "$work" pipewire
  sound_server_pid=$!
  # The session manager will not run without a session bus: one of its own.
  run_private "$work" dbus-run-session -- wireplumber
  sound_session_pids+=($!)
  run_private "$work" pipewire-pulse
  sound_session_pids+=($!)
  export PULSE_SERVER="unix:$work/runtime/pulse/native"
}

# Whether the server answers, the null sink included.
sound_server_ready() { pactl list short sinks 2>/dev/null | grep -q "$sound_sink"; }

start_sound_server() {  # work
  local work=$1
  rm -rf "$work/runtime" "$work/home"
  mkdir -p "$work/runtime" "$work/home"
  chmod 700 "$work/runtime"
  sound_server_log="$work/sound-server.log"
  : >"$sound_server_log"
  write_client_config "$work"
  # KENO_SOUND_SERVER=pipewire or pulseaudio chooses where both are there.
  local kind=${KENO_SOUND_SERVER:-} sink_loaded=""
  if [ -z "$kind" ]; then
    if command -v pulseaudio >/dev/null; then
      kind=pulseaudio
    elif command -v pipewire >/dev/null && command -v pipewire-pulse >/dev/null && command -v wireplumber >/dev/null; then
      kind=pipewire
    else
      echo "no sound server is installed (pulseaudio, or pipewire with pipewire-pulse and wireplumber)"
      return 1
    fi
  fi
  "start_$kind" "$work"
  command -v pactl >/dev/null || { echo "pactl is missing (pulseaudio-utils)"; return 1; }
  # However loaded the machine: until the server answers or has died.
  for _ in $(seq 600); do
    if [ "$kind" = pipewire ] && [ -z "$sink_loaded" ] &&
      pactl load-module module-null-sink sink_name="$sound_sink" >/dev/null 2>&1; then
      sink_loaded=1
      pactl set-default-sink "$sound_sink" 2>/dev/null || true
    fi
    if sound_server_ready; then
      echo "sound server: $kind at $PULSE_SERVER, sink $sound_sink"
      return 0
    fi
    kill -0 "$sound_server_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the sound server did not start"
  cat "$sound_server_log"
  return 1
}

stop_sound_server() {
  local pid child
  for pid in "${sound_session_pids[@]}" $sound_server_pid; do
    # dbus-run-session leaves its bus and its program behind when it ends.
    for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do kill "$child" 2>/dev/null || true; done
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  sound_session_pids=()
  sound_server_pid=""
}
