(import 'estates.libsonnet')(5)
