package org.sarvoth.desktop;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.stream.Collectors;

/**
 * The calls that the library has made to the Java side. Every stand-in method begins with {@link
 * #record}, which is how a test reads the calls and steers their outcome.
 */
public final class Calls {
  /** The outcome that makes the recording method throw. */
  public static final String THROW = "throw";

  private static final int KEPT = 1000;
  private static final Deque<String> lines = new ArrayDeque<>();
  private static final Map<String, String> outcomes = new ConcurrentHashMap<>();

  private Calls() {}

  /**
   * Notes a call as "name(first, second)" and returns the outcome that a test has chosen for it:
   * "" for the ordinary one, otherwise a word that the method knows, such as "fail" or "cancel".
   */
  public static synchronized String record(String name, Object... arguments) {
    if (lines.size() == KEPT) lines.removeFirst();
    lines.add(describe(name, arguments));
    String outcome = outcomes.getOrDefault(name, "");
    if (outcome.equals(THROW)) throw new IllegalStateException(name + " was told to throw");
    return outcome;
  }

  // A plain loop: the first stream or lambda of a process costs a start-up far more than it saves.
  private static String describe(String name, Object[] arguments) {
    StringBuilder line = new StringBuilder(name).append('(');
    for (int each = 0; each < arguments.length; ++each) {
      if (each > 0) line.append(", ");
      Object one = arguments[each];
      line.append(one instanceof Object[] all ? Arrays.toString(all) : String.valueOf(one));
    }
    return line.append(')').toString();
  }

  static void setOutcome(String name, String outcome) {
    outcomes.put(name, outcome);
  }

  /** Every method ends the ordinary way again. */
  static void clearOutcomes() {
    outcomes.clear();
  }

  /** The calls recorded so far, and the outcomes chosen, are forgotten. */
  static synchronized void forget() {
    lines.clear();
    outcomes.clear();
  }

  /** The recorded calls, oldest first, each ended by the record separator. */
  static synchronized String all() {
    return lines.stream().map(line -> line + '\036').collect(Collectors.joining());
  }
}
