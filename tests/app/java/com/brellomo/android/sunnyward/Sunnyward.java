package com.brellomo.android.sunnyward;

// Stand-in for the host application's main class: records what the game
// sends so the native test can read it back.
public final class Sunnyward {
    private static final StringBuilder received = new StringBuilder();

    public static void trackView(String view) {
        if (view.equals("throw")) {
            throw new IllegalStateException("host failure");
        }
        received.append("view|").append(view).append('\n');
    }

    public static void trackEvent(String category, String action, String label, int value) {
        received.append("event|").append(category).append('|').append(action).append('|')
                .append(label == null ? "<null>" : "[" + label + "]").append('|').append(value)
                .append('\n');
    }

    // Everything received since the last call.
    public static String drainReceived() {
        String text = received.toString();
        received.setLength(0);
        return text;
    }
}
