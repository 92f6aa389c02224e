-- Bounces audio tracks through Orvane in Ardour, run headless by ardour7-lua:
--
--   ardour7-lua ArdourBounce.lua <Orvane.vst3> <new session folder>
--       <input.wav> <bounce.wav> [<input.wav> <bounce.wav> ...]
--
-- Makes a new session on the Dummy backend (48 kHz, 1024-sample cycles) with
-- one audio track per input, as wide as the input (mono or stereo) and with
-- strict I/O on, as Ardour's Add Track dialog makes them by default. Each
-- track plays its input as a region through Orvane, inserted as its first
-- plug-in with Level at 0.3 and Bass Boost on; Track:bounce_range up to the
-- main outs writes what the track makes into the bounce file. Inputs and
-- bounces are 32-bit float WAV files at 48 kHz. Prints each bounced channel's
-- peak and RMS; any failure raises an error, and ardour7-lua then exits with a
-- non-zero status.

local sampleRate = 48000
local cycleSize = 1024
local settings = { { label = "Level", value = 0.3 }, { label = "Bass Boost", value = 1 } }

local floatFormat = 3
local extensibleFormat = 0xfffe
local bytesPerSample = 4

local bundle, sessionFolder = arg[1], arg[2]
assert (bundle and sessionFolder and arg[3] and arg[4], "usage: ArdourBounce.lua <Orvane.vst3> <new session folder> <input.wav> <bounce.wav> ...")

local function readFile (path)
    local file = assert (io.open (path, "rb"))
    local bytes = file:read ("a")
    file:close ()
    return bytes
end

local function writeFile (path, bytes)
    local file = assert (io.open (path, "wb"))
    file:write (bytes)
    file:close ()
end

local function shellQuoted (text)
    return "'" .. text:gsub ("'", "'\\''") .. "'"
end

--------------------------------------------------------------------------------
-- WAV files

-- The chunks of a RIFF WAVE file by id, each as the offset of its body (from 1)
-- and its size.
local function wavChunks (bytes, path)
    assert (bytes:sub (1, 4) == "RIFF" and bytes:sub (9, 12) == "WAVE", path .. " is not a WAV file")
    local chunks, position = {}, 13

    while position + 8 <= #bytes + 1 do
        local id, size = bytes:sub (position, position + 3), string.unpack ("<I4", bytes, position + 4)
        chunks[id] = { offset = position + 8, size = size }
        position = position + 8 + size + size % 2
    end

    return chunks
end

-- A 32-bit float WAV file at the session's rate: its channel count, length,
-- interleaved sample bytes and where they start in the file (from 1).
local function readFloatWav (path)
    local bytes = readFile (path)
    local chunks = wavChunks (bytes, path)
    local format, data = assert (chunks["fmt "], path .. " has no format"), assert (chunks.data, path .. " has no audio")
    local tag, channels, rate = string.unpack ("<I2I2I4", bytes, format.offset)
    local bits = string.unpack ("<I2", bytes, format.offset + 14)

    if tag == extensibleFormat then
        tag = string.unpack ("<I2", bytes, format.offset + 24)
    end

    assert (tag == floatFormat and bits == 32, path .. " is not 32-bit float")
    assert (rate == sampleRate, path .. " is not at " .. sampleRate .. " Hz")

    return {
        channels = channels,
        frames = data.size // (bytesPerSample * channels),
        samples = bytes:sub (data.offset, data.offset + data.size - 1),
        dataOffset = data.offset,
    }
end

local function writeFloatWav (path, channels, samples)
    local format = string.pack ("<I2I2I4I4I2I2", floatFormat, channels, sampleRate, sampleRate * bytesPerSample * channels, bytesPerSample * channels, 32)
    local body = "WAVE" .. "fmt " .. string.pack ("<I4", #format) .. format .. "data" .. string.pack ("<I4", #samples) .. samples
    writeFile (path, "RIFF" .. string.pack ("<I4", #body) .. body)
end

local function channelOf (wav, channel)
    if wav.channels == 1 then
        return wav.samples
    end

    local parts = {}

    for frame = 0, wav.frames - 1 do
        local at = 1 + (frame * wav.channels + channel) * bytesPerSample
        parts[#parts + 1] = wav.samples:sub (at, at + bytesPerSample - 1)
    end

    return table.concat (parts)
end

local function interleaved (channels, frames)
    if #channels == 1 then
        return channels[1]
    end

    local parts = {}

    for frame = 0, frames - 1 do
        local at = 1 + frame * bytesPerSample

        for _, samples in ipairs (channels) do
            parts[#parts + 1] = samples:sub (at, at + bytesPerSample - 1)
        end
    end

    return table.concat (parts)
end

--------------------------------------------------------------------------------
-- The session

local function startSession ()
    -- Run headless, Ardour only knows plug-ins from its cache, which its VST3
    -- scanner writes; its GUI runs the scanner, so here the script does.
    local dllFolder = assert (os.getenv ("ARDOUR_DLL_PATH"), "ARDOUR_DLL_PATH is not set: run this with ardour7-lua")
    assert (os.execute (shellQuoted (dllFolder .. "/ardour-vst3-scanner") .. " -q -f " .. shellQuoted (bundle)), "Ardour's VST3 scanner failed on " .. bundle)
    ARDOUR.config ():set_plugin_path_vst3 (assert (bundle:match ("^(.+)/[^/]+$"), "not a bundle path: " .. bundle))

    assert (not AudioEngine:set_backend ("None (Dummy)", "", ""):isnil (), "Ardour has no Dummy backend")
    assert (AudioEngine:set_buffer_size (cycleSize) == 0, "the Dummy backend refuses " .. cycleSize .. "-sample cycles")
    assert (create_session (sessionFolder, "OrvaneBounce", sampleRate), "cannot create a session in " .. sessionFolder)
    assert (Session:nominal_sample_rate () == sampleRate and Session:get_block_size () == cycleSize, "the engine does not run at " .. sampleRate .. " Hz in " .. cycleSize .. "-sample cycles")
end

local function bounce (track, frames, name)
    local region = track:bounce_range (0, frames, ARDOUR.InterThreadInfo (), track:main_outs (), false, name)
    assert (not region:isnil (), "Ardour could not bounce " .. track:name ())
    return region:to_audioregion ()
end

-- Ardour 7.3's Lua API cannot import a file headless (import is the editor's),
-- so the signal goes into the session's own files: bouncing the still empty
-- track makes a region as long and as wide as the signal, and the signal is
-- written over the silence in that region's files.
local function addSignalRegion (track, wav)
    local region = bounce (track, wav.frames, "Signal")
    assert (region:n_channels () == wav.channels, track:name () .. " bounces " .. region:n_channels () .. " channels, not " .. wav.channels)

    for channel = 0, wav.channels - 1 do
        local path = region:source (channel):to_filesource ():path ()
        local silence = readFloatWav (path)
        assert (silence.channels == 1 and silence.frames == wav.frames, path .. " is not one channel of the signal's length")

        local file = assert (io.open (path, "r+b"))
        file:seek ("set", silence.dataOffset - 1)
        file:write (channelOf (wav, channel))
        file:close ()
    end

    -- A new region fades in and out; the plug-in gets the signal as it is.
    region:set_fade_in_active (false)
    region:set_fade_out_active (false)
    track:playlist ():add_region (region, Temporal.timepos_t (0), 1, false)
end

local function setParameter (insert, label, value)
    local plugin = insert:to_insert ():plugin (0)

    for index = 0, plugin:parameter_count () - 1 do
        if plugin:parameter_label (index) == label then
            assert (ARDOUR.LuaAPI.set_processor_param (insert, index, value), "Ardour refuses " .. label .. " = " .. value)
            return
        end
    end

    error ("Orvane has no parameter " .. label)
end

local function insertOrvane (track, channels)
    local insert = ARDOUR.LuaAPI.new_plugin (Session, "Orvane", ARDOUR.PluginType.VST3, "")
    assert (not insert:isnil (), "Ardour does not know Orvane (VST3) in " .. bundle)

    local module = insert:to_insert ():plugin (0):get_info ().path
    assert (module:sub (1, #bundle + 1) == bundle .. "/", "Ardour loaded " .. module .. ", not the module in " .. bundle)
    assert (track:add_processor_by_index (insert, 0, nil, true) == 0, "Ardour cannot insert Orvane on " .. track:name ())

    local pluginInsert = insert:to_insert ()
    assert (pluginInsert:input_streams ():n_audio () == channels and pluginInsert:output_streams ():n_audio () == channels,
            "with strict I/O, Orvane should run " .. channels .. " in, " .. channels .. " out on " .. track:name ())

    for _, setting in ipairs (settings) do
        setParameter (insert, setting.label, setting.value)
    end
end

local function writeBounce (region, path)
    local channels, frames = {}, region:length ():samples ()

    for channel = 0, region:n_channels () - 1 do
        local wav = readFloatWav (region:source (channel):to_filesource ():path ())
        assert (wav.channels == 1 and wav.frames == frames, "a bounced channel is not as long as its region")
        channels[#channels + 1] = wav.samples

        local peak, sumOfSquares = 0, 0

        for frame = 0, frames - 1 do
            local sample = string.unpack ("<f", wav.samples, 1 + frame * bytesPerSample)
            peak = math.max (peak, math.abs (sample))
            sumOfSquares = sumOfSquares + sample * sample
        end

        print (string.format ("%s: channel %d peak %.6f rms %.6f", path, channel, peak, math.sqrt (sumOfSquares / frames)))
    end

    writeFloatWav (path, #channels, interleaved (channels, frames))
end

--------------------------------------------------------------------------------

startSession ()

local tracks = {}

for i = 3, #arg, 2 do
    local wav = readFloatWav (arg[i])
    local name = (wav.channels == 1 and "Mono" or "Stereo") .. " " .. (i - 1) // 2
    local track = Session:new_audio_track (wav.channels, 2, nil, 1, name, ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true):front ():to_track ()
    track:set_strict_io (true)
    addSignalRegion (track, wav)
    insertOrvane (track, wav.channels)
    tracks[#tracks + 1] = { track = track, frames = wav.frames, output = assert (arg[i + 1], "no bounce file for " .. arg[i]) }
end

-- A VST3 plug-in gets parameter changes with its next process call: let the
-- engine run a few cycles so that every bounce starts with the settings made.
assert (ARDOUR.LuaAPI.wait_for_process_callback (8, 5000), "the engine does not run")

for _, entry in ipairs (tracks) do
    writeBounce (bounce (entry.track, entry.frames, "Bounce"), entry.output)
end

close_session ()
