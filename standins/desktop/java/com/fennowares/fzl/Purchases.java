package com.fennowares.fzl;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.UUID;
import org.sarvoth.desktop.App;

/** The store's book of purchases that are paid and not consumed yet. It survives a restart. */
final class Purchases {
  /** A line of the book: the payment id, a blank, the product id. */
  private static final String SEPARATOR = " ";

  private Purchases() {}

  /** Books a payment and returns its receipt. */
  static synchronized String pay(String productId) {
    String line = UUID.randomUUID() + SEPARATOR + productId;
    List<String> lines = read();
    lines.add(line);
    write(lines);
    return receipt(line);
  }

  static synchronized void consume(String paymentId) {
    List<String> lines = read();
    if (lines.removeIf(line -> line.startsWith(paymentId + SEPARATOR))) write(lines);
  }

  static synchronized List<String> unconsumed() {
    return read().stream().map(Purchases::receipt).toList();
  }

  private static String receipt(String line) {
    String[] ids = line.split(SEPARATOR, 2);
    String data =
        "{\"purchaseToken\":" + Json.quote(ids[0]) + ",\"productId\":" + Json.quote(ids[1]) + "}";
    return "{\"data\":" + Json.quote(data) + "}";
  }

  private static Path book() {
    return App.profile().resolve("store-purchases.txt");
  }

  private static List<String> read() {
    try {
      return new ArrayList<>(Files.exists(book()) ? Files.readAllLines(book()) : List.of());
    } catch (IOException error) {
      throw new UncheckedIOException(error);
    }
  }

  private static void write(List<String> lines) {
    try {
      Files.write(book(), lines);
    } catch (IOException error) {
      throw new UncheckedIOException(error);
    }
  }
}
